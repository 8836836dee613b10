#include "supervision/supervision_tick.h"

#include "core/initial_conditions.h"
#include "platform/convert_error.h"
#include "supervision/date_stages.h"
#include "supervision/field_cleaning.h"
#include "supervision/first_payment_stages.h"
#include "supervision/grid_stage.h"
#include "supervision/readiness.h"
#include "supervision/tick_failure.h"
#include "supervision/typing_pause.h"
#include "terms/deal_terms.h"

namespace {

void Supervise(TForm1& form)
{
    CleanFields(form);
    RunDateStages(form);
    FirstPaymentStage(form);
    DeferralStage(form);
    // The fields are settled for this tick: the checks and the grid work from one reading.
    const DealTerms terms = ReadDealTerms(form, ManualAmountsReading::Skip);
    if (!CheckTermsOnTick(form, terms))
        return;  // the check has set EventsEnabled again
    MirrorAndShowReadiness(form, terms);
    form.Calc.EventsEnabled = 1;
}

}  // namespace

void Timer1Timer(TForm1& form)
{
    CalcState& calc = form.Calc;
    if (!calc.EventsEnabled || form.host.BoxOpen() || UserIsTyping(form))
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
        // A field that cannot be read abandons the tick and is reported once; while that
        // field keeps the same text, the next ticks end quietly at the same place.
        ShowReadiness(form, false);
        TickFailure failure = DescribeTickFailure(form, error);
        if (failure.Key != calc.ReportedTickFailure) {
            calc.ReportedTickFailure = std::move(failure.Key);
            throw EConvertError(failure.Message);
        }
        calc.EventsEnabled = 1;
    }
}
