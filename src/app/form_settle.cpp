#include "app/form_settle.h"

#include "core/commission.h"
#include "core/loan_terms.h"
#include "core/manual_grid_state.h"
#include "records/manual_schedule_mirror.h"
#include "supervision/form_snapshot.h"

void SettleForm(TForm1& form)
{
    constexpr int MaxTicks = 50;
    std::string before = FormSnapshot(form);
    for (int tick = 0; tick < MaxTicks; ++tick) {
        form.Timer1.Tick();
        std::string after = FormSnapshot(form);
        if (after == before)
            return;
        before = std::move(after);
    }
}

void FillUnstoredValues(TForm1& form)
{
    UpdateCommissionAmount(form);
    if (IsManualGridOpen(form) && CheckLoanTerms(form, 0)) {
        MirrorManualSchedule(form);
        form.Calc.EventsEnabled = 1;
    }
}
