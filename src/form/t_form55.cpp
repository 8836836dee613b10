#include "form/t_form55.h"

namespace {

void DesignFace(TImage& face, const char* picture, int left, bool visible)
{
    face.Picture = picture;
    face.SetBounds(left, 110, 54, 30);
    face.Visible = visible;
    face.Cursor = TCursor::Hand;
}

}  // namespace

TForm55::TForm55() : TCustomForm("Form55")
{
    Caption = "Выход";
    ClientWidth = 250;
    ClientHeight = 150;

    Image1.Picture = "exit-face";
    Image1.SetBounds(0, 0, 250, 150);
    DesignFace(Image4, "exit-yes", 54, true);
    DesignFace(Image2, "exit-yes-pressed", 54, false);
    DesignFace(Image5, "exit-no", 148, true);
    DesignFace(Image3, "exit-no-pressed", 148, false);
    Label1.Visible = false;
    Label1.SetBounds(0, 0, 0, 0);

    Timer1.Interval = 1000;
    Timer1.Enabled = true;
}

std::vector<TControl*> TForm55::Controls()
{
    return {&Image1, &Image4, &Image2, &Image5, &Image3, &Label1};
}
