#include "form/t_form1.h"

#include <algorithm>

TForm1::TForm1(Host& hostRef) : TCustomForm("Form1"), host(hostRef)
{
    ClientWidth = Width - 2 * 4;
    ClientHeight = Height - 30 - 4;
    Cursor = TCursor::NoDrop;
    ApplyDesign();
    ApplyLayout();
    ApplyShortcuts();
    ApplyAccessibility();
}

std::vector<TControl*> TForm1::Controls()
{
    return {&Bevel1,        &Panel1,       &SpeedButton1,    &SpeedButton4,  &SpeedButton8,
            &SpeedButton11, &SpeedButton6, &SpeedButton9,    &SpeedButton10, &SpeedButton7,
            &SpeedButton2,  &SpeedButton5, &SpeedButton13,   &Label1,        &Edit1,
            &Label4,        &Edit2,        &Label12,         &Label2,        &DateTimePicker1,
            &Image2,        &Label15,      &Label7,          &Edit5,         &UpDown2,
            &Label13,       &Label3,       &DateTimePicker2, &Label14,       &Image1,
            &Image3,        &Image4,       &Image5,          &Label8,        &DateTimePicker3,
            &Label6,        &Edit4,        &UpDown3,         &Label11,       &Label5,
            &Edit3,         &UpDown4,      &Label9,          &Edit7,         &UpDown5,
            &Label10,       &Edit8,        &Panel2,          &Label16,       &CheckBox7,
            &CheckBox4,     &CheckBox1,    &CheckBox5,       &CheckBox3,     &CheckBox2,
            &Edit6,         &UpDown1,      &CheckBox6,       &CheckBox8,     &SpeedButton3,
            &SpeedButton12, &StringGrid1};
}

TControl* TForm1::ParentOf(const TControl& control)
{
    const TControl* inPanel[] = {&Label16,   &CheckBox7, &CheckBox4, &CheckBox1,
                                 &CheckBox5, &CheckBox3, &CheckBox2, &Edit6,
                                 &UpDown1,   &CheckBox6, &CheckBox8};
    return std::find(std::begin(inPanel), std::end(inPanel), &control) != std::end(inPanel)
               ? &Panel2
               : nullptr;
}
