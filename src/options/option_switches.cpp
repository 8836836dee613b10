#include "options/option_switches.h"

#include "form/named_fields.h"

using namespace OptionCaption;

const char* WeekendWording(const TForm1& form)
{
    return WeekendCheckBox(form).Checked() ? PayDayNear : PayDayNotLater;
}

void SetMonthEndMode(TForm1& form, bool on, const char* onCaption)
{
    MonthEndBox(form).SetChecked(on);
    MonthEndBox(form).Caption = on ? onCaption : "";
}

void SetPayDayMode(TForm1& form, bool on)
{
    PaymentDayBox(form).SetChecked(on);
    PaymentDayBox(form).Caption = on ? WeekendWording(form) : "";
    PaymentDayField(form).Visible = on;
    PaymentDaySpinner(form).Visible = on;
}

void DropMonthEndInterest(TForm1& form)
{
    InterestAtMonthEndBox(form).SetChecked(false);
    InterestAtMonthEndBox(form).Caption = "";
}

void SetAnnuityOff(TForm1& form, const char* caption)
{
    AnnuityBox(form).SetChecked(false);
    AnnuityBox(form).Caption = caption;
}

void ResetPrincipalSplit(TForm1& form)
{
    ByDaysBox(form).SetChecked(false);
    ByDaysBox(form).Caption = PrincipalByMonths;
}

void LeaveAnnuity(TForm1& form)
{
    SetAnnuityOff(form, AnnuityCalcOff);
    SetMonthEndMode(form, true);
    SetPayDayMode(form, false);
    DropMonthEndInterest(form);
    ResetPrincipalSplit(form);
    WholeRoublesBox(form).SetChecked(true);
    WholeRoublesBox(form).Caption = PrincipalRounded;
}

void EnterMonthEndMode(TForm1& form, const char* caption)
{
    SetAnnuityOff(form, AnnuityPaymentOff);
    SetPayDayMode(form, false);
    DropMonthEndInterest(form);
    MonthEndBox(form).Caption = caption;
}

void EnterPayDayMode(TForm1& form)
{
    SetPayDayMode(form, true);
    MonthEndBox(form).Caption = "";
    InterestAtMonthEndBox(form).Caption = InterestOnPayDay;
}

void EnterMonthEndInterest(TForm1& form)
{
    SetMonthEndMode(form, false);
    InterestAtMonthEndBox(form).Caption = InterestAtMonthEnd;
    SetAnnuityOff(form, AnnuityPaymentOff);
    SetPayDayMode(form, true);
}

void CaptionLastDayIssue(TForm1& form)
{
    LastDayIssueBox(form).Caption =
        LastDayIssueBox(form).Checked() ? LastDayIssueAllowed : LastDayIssueForbidden;
}

void CaptionPrincipalSplit(TForm1& form)
{
    const bool on = ByDaysBox(form).Checked();
    if (AnnuityBox(form).Checked())
        ByDaysBox(form).Caption = on ? AnnuityFirstInIssueMonth : AnnuityFirstInSecondMonth;
    else
        ByDaysBox(form).Caption = on ? PrincipalByDays : PrincipalByMonths;
}

void CaptionRounding(TForm1& form)
{
    WholeRoublesBox(form).Caption =
        WholeRoublesBox(form).Checked() ? PrincipalRounded : PrincipalNotRounded;
}

void CaptionWeekendCheck(TForm1& form)
{
    WeekendCheckBox(form).Caption =
        WeekendCheckBox(form).Checked() ? WeekendCheckOn : WeekendCheckOff;
    if (!MonthEndBox(form).Checked())
        PaymentDayBox(form).Caption = WeekendWording(form);
}
