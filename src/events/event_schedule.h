#pragma once
// The deal's schedule after its events: repayments made early and changes of the rate,
// worked out from the schedule the deal has without them, in the deal's own mode.
#include "events/event_rules.h"
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

#include <optional>
#include <string>
#include <vector>

struct EventRow {
    int Number = 0;  // the regular payment's number as the report's table has it; 0 for an event
    TDateTime Date = 0;
    int Days = 0;        // of the regular period, as the report counts them; 0 for an event
    double Balance = 0;  // the debt before the row
    double Principal = 0, Interest = 0, Total = 0;
    int Event = -1;  // for an event's own row, its place in EventSchedule::Events
};

struct EventSchedule {
    std::vector<DealEvent> Events;  // in the order they took effect
    std::vector<EventRow> Rows;
    double TotalPrincipal = 0, TotalInterest = 0, TotalPaid = 0;
    int RegularPayments = 0;  // the rows that are the schedule's own payments
};

struct EventScheduleOutcome {
    std::optional<EventSchedule> Schedule;
    std::string Refusal;  // why not, when there is no schedule
};

// What becomes of an event that comes after the debt is repaid: the user's own events
// are refused then; a comparison that takes their repayments another way passes it over.
enum class EventsAfterRepayment { Refused, PassedOver };

// The schedule of `terms` after `events`, from `schedule`, the deal's schedule without them.
// A hand-entered schedule takes no events. Throws EConvertError for a field of the deal
// that cannot be read.
EventScheduleOutcome ScheduleAfterEvents(const DealTerms& terms, const CalculatedSchedule& schedule,
                                         const std::vector<DealEvent>& events,
                                         EventsAfterRepayment late = EventsAfterRepayment::Refused);

// What repays the whole debt on `date` after `events`: the debt left and the interest due
// on that day. A refusal when the date is outside the deal or the debt is repaid before it.
struct Payoff {
    double Balance = 0, Interest = 0, Total = 0;
};
struct PayoffOutcome {
    std::optional<Payoff> Amount;
    std::string Refusal;
};
PayoffOutcome PayoffOn(TDateTime date, const DealTerms& terms, const CalculatedSchedule& schedule,
                       const std::vector<DealEvent>& events);
