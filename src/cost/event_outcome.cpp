#include "cost/event_outcome.h"

#include "core/money.h"
#include "cost/full_cost_rate.h"

#include <algorithm>

namespace {

std::vector<DealEvent> AllRepaymentsAs(std::vector<DealEvent> events, RepaymentChoice choice)
{
    for (DealEvent& e : events)
        if (e.Kind == EventKind::PartialRepayment)
            e.Choice = choice;
    return events;
}

}  // namespace

EventSummary SummarizeEvents(const DealSummary& plain, const EventSchedule& schedule)
{
    EventSummary s;
    s.TotalPrincipal = schedule.TotalPrincipal;
    s.TotalInterest = schedule.TotalInterest;
    s.TotalPaid = schedule.TotalPaid;
    s.InterestSaved = KopeckDifference(plain.TotalInterest, schedule.TotalInterest);
    s.PaymentsSaved = static_cast<int>(plain.Rows.size()) - schedule.RegularPayments;
    std::vector<CashFlow> flows{{plain.IssueDate, -plain.Amount},
                                {plain.IssueDate, plain.Commission}};
    for (const EventRow& row : schedule.Rows) {
        if (row.Total == 0)
            continue;
        flows.push_back({row.Date, row.Total});
        s.LastPayment = row.Date;
    }
    if (const auto percent = FullCostPercent(flows, plain.IssueDate))
        s.FullCostPercent = RoundFullCostPercent(*percent);
    return s;
}

EventsResult WorkOutEvents(const TForm1& form, const DealTerms& terms,
                           const CalculatedSchedule& schedule, const std::vector<DealEvent>& events)
{
    EventScheduleOutcome after = ScheduleAfterEvents(terms, schedule, events);
    if (!after.Schedule)
        return {std::nullopt, after.Refusal};
    EventsOutcome outcome;
    outcome.Plain = SummarizeDeal(form, schedule);
    outcome.Schedule = std::move(*after.Schedule);
    outcome.Summary = SummarizeEvents(outcome.Plain, outcome.Schedule);
    const bool repaysPart = std::any_of(events.begin(), events.end(), [](const DealEvent& e) {
        return e.Kind == EventKind::PartialRepayment;
    });
    if (repaysPart) {
        for (auto [choice, summary] :
             {std::pair{RepaymentChoice::ShorterTerm, &outcome.ShorterTerm},
              {RepaymentChoice::LowerPayment, &outcome.LowerPayment}}) {
            const EventScheduleOutcome each = ScheduleAfterEvents(
                terms, schedule, AllRepaymentsAs(events, choice), EventsAfterRepayment::PassedOver);
            if (each.Schedule)
                *summary = SummarizeEvents(outcome.Plain, *each.Schedule);
        }
    }
    return {std::move(outcome), {}};
}
