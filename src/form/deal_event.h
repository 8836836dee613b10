#pragma once
// What may happen to a deal after its issue: money repaid early and a change of the rate.
// The window keeps the deal's events with its record; the schedule after them is worked out
// from the deal's own schedule (events/event_schedule.h).
#include "platform/date_value.h"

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
