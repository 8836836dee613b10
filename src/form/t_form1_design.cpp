// The designed properties of the main window's controls: what the window holds before
// FormCreate runs.
#include "form/t_form1.h"

namespace {

const TFontSpec LabelFont{"Times New Roman", 16, true, false, ""};
const TFontSpec FieldFont{"Times New Roman", 16, false, false, ""};
const TFontSpec SmallFont{"Tahoma", 11, false, false, ""};
const TFontSpec SmallBlueFont{"Tahoma", 11, false, false, "blue"};

// The designed texts are literals: each goes straight into its property, with no string
// made on the way.
void DesignButton(TSpeedButton& b, const char* hint, const char* glyph, bool visible = true)
{
    b.Hint = hint;
    b.Glyph = glyph;
    b.Visible = visible;
    b.Cursor = TCursor::Hand;
}

void DesignLabel(TLabel& l, const char* caption, const TFontSpec& font = LabelFont)
{
    l.Caption = caption;
    l.Font = font;
    l.Cursor = TCursor::NoDrop;
}

void DesignSpinner(TUpDown& u, TEdit& associate, int min, int max, int position)
{
    u.Min = min;
    u.Max = max;
    u.Position = position;
    u.Associate = &associate;
    u.Thousands = false;
}

void DesignPicker(TDateTimePicker& p, int day, int month, int year, const char* titleColor)
{
    p.Date = EncodeDate(year, month, day);
    p.MinDate = EncodeDate(1945, 1, 1);
    p.CalendarTitleColor = titleColor;
    p.Font = FieldFont;
}

void DesignArrow(TImage& i, const char* hint, const char* picture, bool visible)
{
    i.Hint = hint;
    i.Picture = picture;
    i.Visible = visible;
    i.Cursor = TCursor::Hand;
}

}  // namespace

void TForm1::ApplyDesign()
{
    Caption = "Рсчет платежей по кредитной сделке";

    DesignButton(SpeedButton1, " Показать все записи  ", "open");
    DesignButton(SpeedButton4, " Сохранить запись ", "save", false);
    DesignButton(SpeedButton8, " Удалить запись ", "delete", false);
    DesignButton(SpeedButton11, " Ввод и редактирование выходных дней ", "weekend");
    DesignButton(SpeedButton6, " Расчет и подготовка к печати ", "calculate");
    DesignButton(SpeedButton9, " Открыть ручную запись графика платежей ", "grid-open");
    DesignButton(SpeedButton10, " Закрыть ручную запись графика платежей  ", "grid-close", false);
    DesignButton(SpeedButton7, " Информация о разработчике ", "about");
    DesignButton(SpeedButton2, " Краткая справка ", "help");
    DesignButton(SpeedButton5, " Выход в операционную систему ", "exit");
    DesignButton(SpeedButton13, " Установка начальных условий ", "reset");
    SpeedButton13.Flat = true;

    DesignLabel(Label1, "Заемщик");
    DesignLabel(Label4, "Сумма кредита в рублях");
    DesignLabel(Label12, "Label12", SmallBlueFont);
    DesignLabel(Label2, "Дата выдачи кредита");
    DesignLabel(Label15, "1~9150 дней", SmallFont);
    DesignLabel(Label7, "Срок кредита в днях");
    DesignLabel(Label13, "Label13", SmallBlueFont);
    DesignLabel(Label3, "Дата возврата кредита");
    DesignLabel(Label14, "Label14", SmallBlueFont);
    DesignLabel(Label8, "Дата первого гашения кредита");
    DesignLabel(Label6, " Ставка по кредиту (%годовых)");
    DesignLabel(Label11, "1~301 платеж", SmallFont);
    DesignLabel(Label5, "Номер 1-го платежа по возврату основного долга");
    DesignLabel(Label9, "% комиссии за сделку");
    DesignLabel(Label10, "сумма комиссии");
    DesignLabel(Label16, " Дополнительные параметры расчета платежей: ",
                TFontSpec{"Times New Roman", 17, true, true, "navy"});

    for (TEdit* e : {&Edit1, &Edit2, &Edit5, &Edit4, &Edit3, &Edit7, &Edit8, &Edit6})
        e->Font = FieldFont;
    Edit5.SetText("300");
    Edit4.SetText("16");
    Edit3.SetText("1");
    Edit7.SetText("1");
    Edit6.SetText("10");
    Edit8.ReadOnly = true;
    Edit8.Color = "lightgrey";

    DesignSpinner(UpDown2, Edit5, 1, 9150, 300);
    DesignSpinner(UpDown3, Edit4, 0, 100, 16);
    DesignSpinner(UpDown4, Edit3, 1, 316, 1);
    DesignSpinner(UpDown5, Edit7, 0, 10, 1);
    DesignSpinner(UpDown1, Edit6, 1, 31, 10);

    DesignPicker(DateTimePicker1, 15, 11, 2006, "purple");
    DesignPicker(DateTimePicker2, 30, 11, 2006, "maroon");
    DesignPicker(DateTimePicker3, 30, 11, 2006, "hotlight");

    Image2.Hint = " Исходные данные не корректны ";
    Image2.Picture = "ready";
    Image2.Enabled = false;
    Image2.Cursor = TCursor::NoDrop;
    DesignArrow(Image1, " Открыть ручной ввод графика платежей ", "arrow-open", true);
    DesignArrow(Image3, " Закрыть ручной ввод графика платежей ", "arrow-close", false);
    DesignArrow(Image4, " Открыть ручной ввод кредитных платежей ", "arrow-open-hover", false);
    DesignArrow(Image5, " Закрыть ручной ввод кредитных платежей ", "arrow-close-hover", false);

    CheckBox7.Caption = "Аннуитетный расчет платежей  выключен";
    CheckBox4.Caption = "Расчет гашения кредита равномерно по месяцам";
    CheckBox1.Caption = "Уплата %% в конце месяца начиная с первого месяца";
    CheckBox5.Caption = "Проценты платятся в конце месяца, начиная с первого";
    CheckBox3.Caption = "Выдача кредита в последний  день месяца  запрещена";
    CheckBox2.Caption = "День платежей в районе            числа месяца";
    CheckBox6.Caption = "Сумма платежа основной задолженности не округляется";
    CheckBox8.Caption = "Проверка выходных дней  включена";
    for (TCheckBox* c : {&CheckBox7, &CheckBox4, &CheckBox1, &CheckBox5, &CheckBox3, &CheckBox2,
                         &CheckBox6, &CheckBox8})
        c->Font = FieldFont;
    // Designed states are set before any handler is bound, so nothing runs here.
    CheckBox5.SetChecked(true);
    CheckBox8.SetChecked(true);

    SpeedButton3.Caption = "Принять платежи";
    SpeedButton12.Caption = "Очистить платежи";
    for (TControl* c :
         std::initializer_list<TControl*>{&SpeedButton3, &SpeedButton12, &StringGrid1}) {
        c->Visible = false;
        c->Cursor = TCursor::Hand;
    }
    StringGrid1.ColWidths() = {28, 69, 104};
    StringGrid1.DefaultRowHeight = 20;
    StringGrid1.Font = TFontSpec{"Tahoma", 13, false, false, ""};

    Timer1.Interval = 100;
    Timer1.Enabled = true;

    // The keyboard reads the window as the eye does: the fields top to bottom (a spinner
    // after its field), then the options, then the hand-entered schedule on the right.
    int order = 0;
    for (TControl* c : std::initializer_list<TControl*>{
             &Edit1,           &Edit2,           &DateTimePicker1, &Edit5,     &UpDown2,
             &DateTimePicker2, &DateTimePicker3, &Edit4,           &UpDown3,   &Edit3,
             &UpDown4,         &Edit7,           &UpDown5,         &Edit8,     &CheckBox7,
             &CheckBox4,       &CheckBox1,       &CheckBox5,       &CheckBox3, &CheckBox2,
             &Edit6,           &UpDown1,         &CheckBox6,       &CheckBox8, &StringGrid1})
        c->TabOrder = order++;
}
