#pragma once
// What may happen to a deal after its issue: money repaid early and a change of the rate.
// The schedule after them is worked out from the deal's own schedule (event_schedule.h).
#include "platform/date_value.h"

#include <optional>
#include <string>
#include <vector>

enum class EventKind {
    PartialRepayment,  // part of the debt repaid early
    FullRepayment,     // the whole debt and the interest due repaid on the date
    RateChange,        // a new yearly rate from the date on
};

// What a partial repayment changes: «сократить срок» keeps the payment and ends the
// schedule earlier; «уменьшить платеж» keeps the term and lowers the payment.
enum class RepaymentChoice { ShorterTerm, LowerPayment };

struct DealEvent {
    TDateTime Date = 0;
    EventKind Kind = EventKind::PartialRepayment;
    long double Amount = 0;  // roubles, for a partial repayment
    long double Rate = 0;    // per cent a year, for a rate change
    RepaymentChoice Choice = RepaymentChoice::ShorterTerm;

    bool operator==(const DealEvent&) const = default;
};

// The words the window and the report show for an event.
const char* EventKindName(EventKind kind);
const char* RepaymentChoiceName(RepaymentChoice choice);

// The events in the order they take effect: by date, those of one date as they were given.
std::vector<DealEvent> InDateOrder(std::vector<DealEvent> events);

// Why an event cannot be part of a deal issued on `issue` and returned on `ret`, checked on
// the event alone (a repayment beyond the debt shows only in the schedule); none if it can.
std::optional<std::string> EventRefusal(const DealEvent& event, TDateTime issue, TDateTime ret);
