#include "cost/event_summary.h"

#include "core/money.h"
#include "cost/full_cost_rate.h"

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
