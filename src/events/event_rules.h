#pragma once
// The rules every event keeps: its words, its order among the others, and its place in the
// deal.
#include "form/deal_event.h"

#include <optional>
#include <string>
#include <vector>

// The words the window and the report show for an event.
const char* EventKindName(EventKind kind);
const char* RepaymentChoiceName(RepaymentChoice choice);

// The events in the order they take effect: by date, those of one date as they were given.
std::vector<DealEvent> InDateOrder(std::vector<DealEvent> events);

// Why an event cannot be part of a deal issued on `issue` and returned on `ret`, checked on
// the event alone (a repayment beyond the debt shows only in the schedule); none if it can.
std::optional<std::string> EventRefusal(const DealEvent& event, TDateTime issue, TDateTime ret);
