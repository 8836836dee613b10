#include "form/manual_grid_state.h"
#include "options/option_switches.h"
#include "options/options.h"

using namespace OptionCaption;

namespace {

void SyncAnnuity(TForm1& form)
{
    if (form.CheckBox7.Checked()) {
        form.CheckBox7.Caption = AnnuityOn;
        HideManualArrows(form);
        CloseManualGrid(form);
    } else {
        form.CheckBox7.Caption = AnnuityCalcOff;
    }
    CaptionPrincipalSplit(form);
}

// CheckBox4 keeps the state the record gave it in every mode: its own click switches
// nothing else, so any state the window can save must come back as it was saved.
void SyncMonthEndMode(TForm1& form)
{
    if (form.CheckBox1.Checked())
        EnterMonthEndMode(form, MonthEndSynced);
    else
        EnterPayDayMode(form);
    CaptionPrincipalSplit(form);
}

void SyncMonthEndInterest(TForm1& form)
{
    if (form.CheckBox5.Checked()) {
        EnterMonthEndInterest(form);
        CaptionPrincipalSplit(form);
    } else {
        form.CheckBox5.Caption = InterestOnPayDay;
    }
}

void SyncPayDayMode(TForm1& form)
{
    if (form.CheckBox2.Checked()) {
        if (!form.CheckBox5.Checked())
            form.CheckBox5.Caption = InterestOnPayDay;
        SetMonthEndMode(form, false);
        SetPayDayMode(form, true);
    } else {
        form.CheckBox7.SetChecked(false);
        SetMonthEndMode(form, true, MonthEndSynced);
        DropMonthEndInterest(form);
        SetPayDayMode(form, false);
    }
}

// Rounding does not apply to an annuity that survived the steps before; a record holding
// both would otherwise show an option pair the window never allows.
void SyncRounding(TForm1& form)
{
    if (form.CheckBox7.Checked())
        form.CheckBox6.SetChecked(false);
    CaptionRounding(form);
}

}  // namespace

void SyncOptionCaptions(TForm1& form)
{
    CalcState& calc = form.Calc;
    const uint8_t guard = calc.OptionSyncEnabled;
    calc.OptionSyncEnabled = 0;
    SyncAnnuity(form);
    SyncMonthEndMode(form);
    SyncMonthEndInterest(form);
    CaptionLastDayIssue(form);
    SyncPayDayMode(form);
    SyncRounding(form);
    CaptionWeekendCheck(form);
    calc.OptionSyncEnabled = guard;
}
