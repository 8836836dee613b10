#pragma once
// The longest deal the window takes: 9150 days from 1 January 2000 with the weekend check
// and payments on the 10th, 300 payments.
#include "app/main_form.h"
#include "platform/scripted_host.h"

#include <memory>

inline std::unique_ptr<TForm1> LongestDeal(ScriptedHost& host, bool annuity)
{
    auto form = CreateMainForm(host);
    TForm1& f = *form;
    f.Calc.OptionSyncEnabled = 0;
    f.Edit2.SetText("1000000");
    f.Edit4.SetText("18");
    f.Edit5.SetText("9150");
    f.Edit6.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2000, 1, 1);
    f.DateTimePicker2.Date = f.DateTimePicker1.Date + 9150;
    f.DateTimePicker3.Date = EncodeDate(2000, 2, 10);
    f.CheckBox1.SetChecked(false);
    f.CheckBox2.SetChecked(true);
    f.CheckBox7.SetChecked(annuity);
    f.CheckBox5.SetChecked(!annuity);
    f.CheckBox8.SetChecked(true);
    return form;
}
