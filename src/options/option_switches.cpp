#include "options/option_switches.h"

using namespace OptionCaption;

const char* WeekendWording(const TForm1& form)
{
    return form.CheckBox8.Checked() ? PayDayNear : PayDayNotLater;
}

void SetMonthEndMode(TForm1& form, bool on, const char* onCaption)
{
    form.CheckBox1.SetChecked(on);
    form.CheckBox1.Caption = on ? onCaption : "";
}

void SetPayDayMode(TForm1& form, bool on)
{
    form.CheckBox2.SetChecked(on);
    form.CheckBox2.Caption = on ? WeekendWording(form) : "";
    form.Edit6.Visible = on;
    form.UpDown1.Visible = on;
}

void DropMonthEndInterest(TForm1& form)
{
    form.CheckBox5.SetChecked(false);
    form.CheckBox5.Caption = "";
}

void SetAnnuityOff(TForm1& form, const char* caption)
{
    form.CheckBox7.SetChecked(false);
    form.CheckBox7.Caption = caption;
}

void ResetPrincipalSplit(TForm1& form)
{
    form.CheckBox4.SetChecked(false);
    form.CheckBox4.Caption = PrincipalByMonths;
}

void LeaveAnnuity(TForm1& form)
{
    SetAnnuityOff(form, AnnuityCalcOff);
    SetMonthEndMode(form, true);
    SetPayDayMode(form, false);
    DropMonthEndInterest(form);
    ResetPrincipalSplit(form);
    form.CheckBox6.SetChecked(true);
    form.CheckBox6.Caption = PrincipalRounded;
}

void EnterMonthEndMode(TForm1& form, const char* caption)
{
    SetAnnuityOff(form, AnnuityPaymentOff);
    SetPayDayMode(form, false);
    DropMonthEndInterest(form);
    form.CheckBox1.Caption = caption;
}

void EnterPayDayMode(TForm1& form)
{
    SetPayDayMode(form, true);
    form.CheckBox1.Caption = "";
    form.CheckBox5.Caption = InterestOnPayDay;
}

void EnterMonthEndInterest(TForm1& form)
{
    SetMonthEndMode(form, false);
    form.CheckBox5.Caption = InterestAtMonthEnd;
    SetAnnuityOff(form, AnnuityPaymentOff);
    SetPayDayMode(form, true);
}

void CaptionLastDayIssue(TForm1& form)
{
    form.CheckBox3.Caption = form.CheckBox3.Checked() ? LastDayIssueAllowed : LastDayIssueForbidden;
}

void CaptionPrincipalSplit(TForm1& form)
{
    const bool on = form.CheckBox4.Checked();
    if (form.CheckBox7.Checked())
        form.CheckBox4.Caption = on ? AnnuityFirstInIssueMonth : AnnuityFirstInSecondMonth;
    else
        form.CheckBox4.Caption = on ? PrincipalByDays : PrincipalByMonths;
}

void CaptionRounding(TForm1& form)
{
    form.CheckBox6.Caption = form.CheckBox6.Checked() ? PrincipalRounded : PrincipalNotRounded;
}

void CaptionWeekendCheck(TForm1& form)
{
    form.CheckBox8.Caption = form.CheckBox8.Checked() ? WeekendCheckOn : WeekendCheckOff;
    if (!form.CheckBox1.Checked())
        form.CheckBox2.Caption = WeekendWording(form);
}
