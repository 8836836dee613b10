#pragma once
// What the events of a deal change for the borrower: the interest and the payments they
// save, and the full cost of credit with every early payment among the flows.
#include "cost/deal_summary.h"
#include "events/event_schedule.h"

#include <optional>

struct EventSummary {
    double TotalPrincipal = 0, TotalInterest = 0, TotalPaid = 0;
    double InterestSaved = 0;  // the deal's own interest less the interest after the events
    int PaymentsSaved = 0;     // regular payments the deal no longer makes
    std::optional<long double> FullCostPercent;  // three decimals; none without a rate
    TDateTime LastPayment = 0;
};

// `plain` is the summary of the same deal without events (its commission is paid on the
// issue day as there).
EventSummary SummarizeEvents(const DealSummary& plain, const EventSchedule& schedule);
