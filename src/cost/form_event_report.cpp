#include "cost/form_event_report.h"

#include "cost/event_report.h"
#include "terms/deal_terms.h"

std::optional<FormEventReport> EventReportOfForm(const TForm1& form)
{
    const CalcState& calc = form.Calc;
    if (calc.DealEvents.empty() || !calc.LastSchedule)
        return std::nullopt;
    const DealTerms terms = ReadDealTerms(form, ManualAmountsReading::Skip);
    EventsResult result = WorkOutEvents(form, terms, *calc.LastSchedule, calc.DealEvents);
    FormEventReport report;
    if (!result.Outcome) {
        report.Refusal = std::move(result.Refusal);
        return report;
    }
    report.Text = ComposeEventReport(form, terms, *calc.LastSchedule, *result.Outcome);
    report.Outcome = std::move(result.Outcome);
    return report;
}
