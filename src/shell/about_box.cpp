#include "shell/about_box.h"

const char* const AboutTextMessage = "Программа написана на языке C++20.\r\n"
                                     "Программы с подобным или иным интерфейсом\r\n"
                                     "можно заказать у разработчика\r\n"
                                     "по адресу: zorvenka@example.org";

void SpeedButton7Click(TForm1& form)
{
    if (form.Form10)
        form.host.ShowModal(*form.Form10);
}

void ShowHoverEmblem(TForm10& box)
{
    box.Image3.Visible = false;
    box.Image4.Visible = true;
}

void ShowIdleEmblem(TForm10& box)
{
    box.Image4.Visible = false;
    box.Image3.Visible = true;
}

void AboutImage4Click(TForm10& box, Host& host)
{
    if (host.MessageBox(MsgKind::Information, MsgButtons::OkCancel, AboutTextMessage) ==
        MsgResult::Cancel)
        box.Close();
}

void BindAboutBoxHandlers(TForm10& box, Host& host)
{
    const auto idle = [&box] { ShowIdleEmblem(box); };
    for (TControl* c :
         std::initializer_list<TControl*>{&box.Image2, &box.Label1, &box.Label2, &box.Label3,
                                          &box.Label4, &box.Label5, &box.Label6, &box.SpeedButton1})
        c->OnMouseMove = idle;
    box.OnMouseMove = idle;
    box.Image3.OnMouseMove = [&box] { ShowHoverEmblem(box); };
    box.Image4.OnClick = [&box, &host] { AboutImage4Click(box, host); };
    box.SpeedButton1.OnClick = [&box] { box.Close(); };
    box.OnDefaultKey = [&box] { box.Close(); };
    box.OnCancelKey = [&box] { box.Close(); };
}
