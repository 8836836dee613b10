#include "options/options.h"

#include "form/manual_grid_state.h"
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
        if (form.CheckBox1.Checked())
            EnterMonthEndMode(form, MonthEndClicked);
        else
            EnterPayDayMode(form);
        form.Calc.FirstPaymentChanged = 1;
    });
}

void CheckBox2Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        const bool payDay = form.CheckBox2.Checked();
        form.CheckBox1.SetChecked(!payDay);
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
        form.CheckBox7.Caption = form.CheckBox7.Checked() ? AnnuityOn : AnnuityCalcOff;
        CaptionPrincipalSplit(form);
        form.Calc.FirstPaymentChanged = 1;
    });
}

void CheckBox5Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        if (form.CheckBox5.Checked()) {
            EnterMonthEndInterest(form);
            ResetPrincipalSplit(form);
        } else {
            form.CheckBox5.Caption = InterestOnPayDay;
        }
        form.Calc.FirstPaymentChanged = 1;
    });
}

// Rounding does not apply to the annuity, so asking for it leaves the annuity.
void CheckBox6Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        CaptionRounding(form);
        if (form.CheckBox7.Checked())
            LeaveAnnuity(form);
    });
}

void CheckBox7Click(TForm1& form)
{
    RunGuarded(form, [&form] {
        CalcState& calc = form.Calc;
        calc.EventsEnabled = 0;
        if (form.CheckBox7.Checked()) {
            form.Edit3.SetText("1");
            SetMonthEndMode(form, false);
            SetPayDayMode(form, true);
            form.CheckBox4.SetChecked(false);
            form.CheckBox5.SetChecked(false);
            form.CheckBox6.SetChecked(false);
            form.CheckBox7.Caption = AnnuityOn;
            form.CheckBox4.Caption = AnnuityFirstInSecondMonth;
            form.CheckBox5.Caption = InterestOnPayDay;
            form.CheckBox6.Caption = PrincipalNotRounded;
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
    form.CheckBox1.OnClick = [&form] { CheckBox1Click(form); };
    form.CheckBox2.OnClick = [&form] { CheckBox2Click(form); };
    form.CheckBox3.OnClick = [&form] { CheckBox3Click(form); };
    form.CheckBox4.OnClick = [&form] { CheckBox4Click(form); };
    form.CheckBox5.OnClick = [&form] { CheckBox5Click(form); };
    form.CheckBox6.OnClick = [&form] { CheckBox6Click(form); };
    form.CheckBox7.OnClick = [&form] { CheckBox7Click(form); };
    form.CheckBox8.OnClick = [&form] { CheckBox8Click(form); };
}
