#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/option_switches.h"
#include "options/options.h"

using namespace OptionCaption;

namespace {

void SyncAnnuity(TForm1& form)
{
    if (AnnuityBox(form).Checked()) {
        AnnuityBox(form).Caption = AnnuityOn;
        HideManualArrows(form);
        CloseManualGrid(form);
    } else {
        AnnuityBox(form).Caption = AnnuityCalcOff;
    }
    CaptionPrincipalSplit(form);
}

// The by-days box keeps the state the record gave it in every mode: its own click switches
// nothing else, so any state the window can save must come back as it was saved.
void SyncMonthEndMode(TForm1& form)
{
    if (MonthEndBox(form).Checked())
        EnterMonthEndMode(form, MonthEndSynced);
    else
        EnterPayDayMode(form);
    CaptionPrincipalSplit(form);
}

void SyncMonthEndInterest(TForm1& form)
{
    if (InterestAtMonthEndBox(form).Checked()) {
        EnterMonthEndInterest(form);
        CaptionPrincipalSplit(form);
    } else {
        InterestAtMonthEndBox(form).Caption = InterestOnPayDay;
    }
}

void SyncPayDayMode(TForm1& form)
{
    if (PaymentDayBox(form).Checked()) {
        if (!InterestAtMonthEndBox(form).Checked())
            InterestAtMonthEndBox(form).Caption = InterestOnPayDay;
        SetMonthEndMode(form, false);
        SetPayDayMode(form, true);
    } else {
        AnnuityBox(form).SetChecked(false);
        SetMonthEndMode(form, true, MonthEndSynced);
        DropMonthEndInterest(form);
        SetPayDayMode(form, false);
    }
}

// Rounding does not apply to an annuity that survived the steps before; a record holding
// both would otherwise show an option pair the window never allows.
void SyncRounding(TForm1& form)
{
    if (AnnuityBox(form).Checked())
        WholeRoublesBox(form).SetChecked(false);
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
