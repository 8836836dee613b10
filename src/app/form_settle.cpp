#include "app/form_settle.h"

#include "core/commission.h"
#include "core/loan_terms.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "manual/manual_schedule_mirror.h"
#include "supervision/form_snapshot.h"
#include "terms/deal_terms.h"

namespace {

// Cheaper than comparing the grid's thousand cells: any cell that took a different text
// has moved its revision.
std::string SettleSnapshot(TForm1& form)
{
    return ControlsSnapshot(form) + std::to_string(ManualGrid(form).CellRevision());
}

}  // namespace

void SettleForm(TForm1& form)
{
    constexpr int MaxTicks = 50;
    std::string before = SettleSnapshot(form);
    for (int tick = 0; tick < MaxTicks; ++tick) {
        form.Timer1.Tick();
        std::string after = SettleSnapshot(form);
        if (after == before)
            return;
        before = std::move(after);
    }
}

void FillUnstoredValues(TForm1& form)
{
    UpdateCommissionAmount(CommissionAmountField(form), ReadCommissionTerms(form));
    if (IsManualGridOpen(form) && CheckLoanTerms(form, 0)) {
        MirrorManualSchedule(form);
        form.Calc.EventsEnabled = 1;
    }
}
