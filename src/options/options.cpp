#include "options/options.h"

#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/option_switches.h"

using namespace OptionCaption;

namespace {

template <typename Body>
void RunGuarded(TForm1& form, Body body)
{
    CalcState& calc = form.Calc;
    if (!calc.OptionSyncEnabled)
        return;
    calc.OptionSyncEnabled = 0;
    body();
    calc.OptionSyncEnabled = 1;
}

}  // namespace

void CheckBox1Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        ResetPrincipalSplit(form);
        if (MonthEndBox(form).Checked())
            EnterMonthEndMode(form, MonthEndClicked);
        else
            EnterPayDayMode(form);
        form.Calc.FirstPaymentChanged = 1;
    });
}

void CheckBox2Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        const bool payDay = PaymentDayBox(form).Checked();
        MonthEndBox(form).SetChecked(!payDay);
        if (payDay)
            EnterPayDayMode(form);
        else
            EnterMonthEndMode(form, MonthEndClicked);
        ResetPrincipalSplit(form);
        form.Calc.FirstPaymentChanged = 1;
    });
}

void CheckBox3Click(TForm1& form)
{
    RunGuarded(form, [&form] { CaptionLastDayIssue(form); });
}

void CheckBox4Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        AnnuityBox(form).Caption = AnnuityBox(form).Checked() ? AnnuityOn : AnnuityCalcOff;
        CaptionPrincipalSplit(form);
        form.Calc.FirstPaymentChanged = 1;
    });
}

void CheckBox5Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        if (InterestAtMonthEndBox(form).Checked()) {
            EnterMonthEndInterest(form);
            ResetPrincipalSplit(form);
        } else {
            InterestAtMonthEndBox(form).Caption = InterestOnPayDay;
        }
        form.Calc.FirstPaymentChanged = 1;
    });
}

// Rounding does not apply to the annuity, so asking for it leaves the annuity.
void CheckBox6Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        CaptionRounding(form);
        if (AnnuityBox(form).Checked())
            LeaveAnnuity(form);
    });
}

void CheckBox7Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        CalcState& calc = form.Calc;
        calc.EventsEnabled = 0;
        if (AnnuityBox(form).Checked()) {
            DeferralField(form).SetText("1");
            SetMonthEndMode(form, false);
            SetPayDayMode(form, true);
            ByDaysBox(form).SetChecked(false);
            InterestAtMonthEndBox(form).SetChecked(false);
            WholeRoublesBox(form).SetChecked(false);
            AnnuityBox(form).Caption = AnnuityOn;
            ByDaysBox(form).Caption = AnnuityFirstInSecondMonth;
            InterestAtMonthEndBox(form).Caption = InterestOnPayDay;
            WholeRoublesBox(form).Caption = PrincipalNotRounded;
            // The annuity has no hand-entered schedule.
            HideManualArrows(form);
            CloseManualGrid(form);
        } else {
            LeaveAnnuity(form);
        }
        calc.FirstPaymentChanged = 1;
        calc.EventsEnabled = 1;
    });
}

void CheckBox8Click(TForm1& form)
{
    RunGuarded(form, [&form] { CaptionWeekendCheck(form); });
}

void BindOptionHandlers(TForm1& form)
{
    MonthEndBox(form).OnClick = [&form] { CheckBox1Click(form); };
    PaymentDayBox(form).OnClick = [&form] { CheckBox2Click(form); };
    LastDayIssueBox(form).OnClick = [&form] { CheckBox3Click(form); };
    ByDaysBox(form).OnClick = [&form] { CheckBox4Click(form); };
    InterestAtMonthEndBox(form).OnClick = [&form] { CheckBox5Click(form); };
    WholeRoublesBox(form).OnClick = [&form] { CheckBox6Click(form); };
    AnnuityBox(form).OnClick = [&form] { CheckBox7Click(form); };
    WeekendCheckBox(form).OnClick = [&form] { CheckBox8Click(form); };
}
