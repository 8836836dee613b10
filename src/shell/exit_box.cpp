#include "shell/exit_box.h"

namespace {

const std::string Yes = "ES";
const std::string No = "NO";

}  // namespace

void SpeedButton5Click(TForm1& form)
{
    if (!form.Form55)
        return;
    TForm55& box = *form.Form55;
    box.Label1.Caption.clear();
    form.host.ShowModal(box);
    if (box.Label1.Caption == Yes)
        form.Close();
}

void ExitImage4Click(TForm55& box)
{
    box.Image4.Visible = false;
    box.Image2.Visible = true;
    box.Label1.Caption = Yes;
}

void ExitImage5Click(TForm55& box)
{
    box.Image5.Visible = false;
    box.Image3.Visible = true;
    box.Label1.Caption = No;
}

void ExitTimer1Timer(TForm55& box)
{
    if (box.Label1.Caption != Yes && box.Label1.Caption != No)
        return;
    box.Image2.Visible = false;
    box.Image4.Visible = true;
    box.Image3.Visible = false;
    box.Image5.Visible = true;
    box.Close();
}

void BindExitBoxHandlers(TForm55& box)
{
    box.Image4.OnClick = [&box] { ExitImage4Click(box); };
    box.Image5.OnClick = [&box] { ExitImage5Click(box); };
    box.Timer1.OnTimer = [&box] { ExitTimer1Timer(box); };
    // Enter and Escape press the faces as the mouse does, so the box is answered alike.
    box.OnDefaultKey = [&box] { ExitImage4Click(box); };
    box.OnCancelKey = [&box] { ExitImage5Click(box); };
}
