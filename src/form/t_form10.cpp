#include "form/t_form10.h"

namespace {

const TFontSpec TitleFont{"Times New Roman", 16, true, false, "blue"};

TFontSpec ItalicFont(const char* color) { return {"Times New Roman", 16, true, true, color}; }

void DesignLabel(TLabel& label, const char* caption, const TFontSpec& font, int top)
{
    label.Caption = caption;
    label.Font = font;
    label.SetBounds(182, top, 262, 22);
}

}  // namespace

TForm10::TForm10() : TCustomForm("Form10")
{
    Caption = "  О программе \"Zorvenka.exe\"";
    ClientWidth = 449;
    ClientHeight = 214;

    BitBtn2.Caption = "BitBtn2";
    BitBtn2.SetBounds(0, 0, 0, 0);
    BitBtn2.TabOrder = 0;

    Image2.Picture = "about-decor";
    Image2.SetBounds(5, 5, 168, 205);

    DesignLabel(Label3, "Программа Zorvenka.exe", TitleFont, 12);
    DesignLabel(Label4, "предназначена для расчета", TitleFont, 34);
    DesignLabel(Label5, "платежей по кредитным сделкам", TitleFont, 56);
    DesignLabel(Label6, "График по месяцам и по дням", ItalicFont("teal"), 88);
    DesignLabel(Label1, "Использован", ItalicFont(""), 122);
    DesignLabel(Label2, "язык C++20", ItalicFont("navy"), 144);

    Image3.Picture = "about-emblem";
    Image3.Hint = " Текстовое сообщение ";
    Image3.Cursor = TCursor::Help;
    Image3.SetBounds(404, 174, 33, 35);
    Image4.Picture = "about-question";
    Image4.Hint = " Текстовое сообщение  ";
    Image4.Cursor = TCursor::Help;
    Image4.Visible = false;
    Image4.SetBounds(405, 176, 30, 30);

    SpeedButton1.Caption = "Возврат ";
    SpeedButton1.Hint = " Возврат в основное окно программы ";
    SpeedButton1.Glyph = "return";
    SpeedButton1.Font = ItalicFont("");
    SpeedButton1.SetBounds(246, 180, 93, 25);
}

std::vector<TControl*> TForm10::Controls()
{
    return {&BitBtn2, &Image2, &Label3, &Label4, &Label5,      &Label6,
            &Label1,  &Label2, &Image3, &Image4, &SpeedButton1};
}
