#pragma once
// What the events of a deal make of it: the schedule after them and what that saves, the
// interest and the payments, with the full cost of credit counting every early payment;
// and, for the same events, every partial repayment taken each way side by side.
#include "cost/deal_summary.h"
#include "events/event_schedule.h"

#include <optional>
#include <string>

struct EventSummary {
    double TotalPrincipal = 0, TotalInterest = 0, TotalPaid = 0;
    double InterestSaved = 0;  // the deal's own interest less the interest after the events
    int PaymentsSaved = 0;     // regular payments the deal no longer makes
    std::optional<long double> FullCostPercent;  // three decimals; none without a rate
    TDateTime LastPayment = 0;
};

// `plain` is the summary of the same deal without events; its commission is paid on the
// issue day as there.
EventSummary SummarizeEvents(const DealSummary& plain, const EventSchedule& schedule);

struct EventsOutcome {
    DealSummary Plain;  // the deal without its events
    EventSchedule Schedule;
    EventSummary Summary;
    // With partial repayments: all of them to shorten the term, and all to lower the payment.
    std::optional<EventSummary> ShorterTerm, LowerPayment;
};

struct EventsResult {
    std::optional<EventsOutcome> Outcome;
    std::string Refusal;
};

// The events worked into the deal the window holds, whose schedule is `schedule`. Throws
// EConvertError when a field of the deal cannot be read.
EventsResult WorkOutEvents(const TForm1& form, const DealTerms& terms,
                           const CalculatedSchedule& schedule,
                           const std::vector<DealEvent>& events);
