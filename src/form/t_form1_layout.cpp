// Where each control sits in the window's client area (Panel2's children relative to it).
#include "form/t_form1.h"

void TForm1::ApplyLayout()
{
    Bevel1.SetBounds(0, 0, 441, 46);
    Panel1.SetBounds(2, 2, 3, 41);
    SpeedButton1.SetBounds(6, 2, 50, 42);
    SpeedButton4.SetBounds(58, 2, 50, 42);
    SpeedButton8.SetBounds(110, 2, 50, 42);
    SpeedButton11.SetBounds(162, 2, 50, 42);
    SpeedButton6.SetBounds(214, 2, 52, 42);
    SpeedButton9.SetBounds(268, 2, 46, 42);
    SpeedButton10.SetBounds(268, 2, 46, 42);
    SpeedButton7.SetBounds(316, 2, 40, 42);
    SpeedButton2.SetBounds(358, 2, 40, 42);
    SpeedButton5.SetBounds(400, 2, 40, 42);

    constexpr int fieldX = 290;
    SpeedButton13.SetBounds(4, 56, 22, 22);
    Label1.SetBounds(30, 58, 70, 20);
    Edit1.SetBounds(106, 54, 318, 26);

    Label4.SetBounds(8, 90, 260, 20);
    Edit2.SetBounds(fieldX, 86, 134, 26);

    Label12.SetBounds(fieldX, 116, 134, 14);
    Label2.SetBounds(8, 134, 180, 20);
    DateTimePicker1.SetBounds(fieldX, 130, 134, 26);
    Image2.SetBounds(192, 128, 90, 96);

    Label7.SetBounds(8, 168, 180, 20);
    Edit5.SetBounds(fieldX, 164, 41, 26);
    UpDown2.SetBounds(fieldX + 41, 164, 17, 26);
    Label15.SetBounds(fieldX + 62, 170, 88, 14);

    Label13.SetBounds(fieldX, 194, 134, 14);
    Label3.SetBounds(8, 212, 180, 20);
    DateTimePicker2.SetBounds(fieldX, 208, 134, 26);

    Label14.SetBounds(fieldX, 238, 134, 14);
    Label8.SetBounds(8, 256, 270, 20);
    DateTimePicker3.SetBounds(fieldX, 252, 134, 26);
    for (TImage* arrow : {&Image1, &Image3, &Image4, &Image5})
        arrow->SetBounds(fieldX + 138, 256, 9, 17);

    Label6.SetBounds(8, 290, 270, 20);
    Edit4.SetBounds(fieldX, 286, 81, 26);
    UpDown3.SetBounds(fieldX + 81, 286, 17, 26);

    Label5.SetBounds(8, 318, 278, 40);
    Label5.WordWrap = true;
    Edit3.SetBounds(fieldX, 322, 41, 26);
    UpDown4.SetBounds(fieldX + 41, 322, 17, 26);
    Label11.SetBounds(fieldX + 62, 328, 88, 14);

    Label9.SetBounds(8, 364, 270, 20);
    Edit7.SetBounds(fieldX, 362, 33, 26);
    UpDown5.SetBounds(fieldX + 33, 362, 17, 26);

    Label10.SetBounds(8, 396, 270, 20);
    Edit8.SetBounds(fieldX, 392, 81, 26);

    Panel2.SetBounds(0, 423, 439, 234);
    Label16.SetBounds(8, 4, 420, 22);
    CheckBox7.SetBounds(8, 30, 425, 24);
    CheckBox4.SetBounds(32, 55, 401, 24);
    CheckBox1.SetBounds(8, 80, 425, 24);
    CheckBox5.SetBounds(8, 105, 425, 24);
    CheckBox3.SetBounds(32, 130, 401, 24);
    CheckBox2.SetBounds(32, 155, 401, 24);
    Edit6.SetBounds(222, 155, 24, 24);
    UpDown1.SetBounds(246, 155, 14, 24);
    CheckBox6.SetBounds(8, 180, 425, 24);
    CheckBox8.SetBounds(8, 205, 425, 24);

    SpeedButton3.SetBounds(442, 0, 112, 22);
    SpeedButton12.SetBounds(556, 0, 112, 22);
    StringGrid1.SetBounds(442, 22, 226, 635);
}
