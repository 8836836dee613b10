#include "supervision/supervision_tick.h"

#include "core/initial_conditions.h"
#include "platform/convert_error.h"
#include "supervision/date_stages.h"
#include "supervision/field_cleaning.h"
#include "supervision/first_payment_stages.h"
#include "supervision/grid_stage.h"
#include "supervision/form_snapshot.h"
#include "supervision/readiness.h"

namespace {

void Supervise(TForm1& form)
{
    CleanFields(form);
    RunDateStages(form);
    FirstPaymentStage(form);
    DeferralStage(form);
    if (!CheckTermsOnTick(form))
        return;  // the check has set EventsEnabled again
    MirrorAndShowReadiness(form, CalcState(form.Calc));
    form.Calc.EventsEnabled = 1;
}

} // namespace

void Timer1Timer(TForm1& form)
{
    CalcState& calc = form.Calc;
    if (!calc.EventsEnabled)
        return;
    calc.EventsEnabled = 0;
    // The first tick only lays down the initial conditions; supervision starts with the second.
    if (!calc.FirstTickDone) {
        form.SpeedButton13.Click();
        calc.FirstTickDone = 1;
        calc.EventsEnabled = 1;
        return;
    }
    try {
        Supervise(form);
        calc.ReportedTickFailure.clear();
    } catch (const EConvertError& error) {
        // A field that cannot be read abandons the tick and is reported once; the same
        // failure on the same form ends the next ticks quietly until the user corrects it.
        ShowReadiness(form, false);
        std::string failure = error.what() + std::string("\x1f") + FormSnapshot(form);
        if (failure != calc.ReportedTickFailure) {
            calc.ReportedTickFailure = std::move(failure);
            throw;
        }
        calc.EventsEnabled = 1;
    }
}
