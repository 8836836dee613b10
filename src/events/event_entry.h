#pragma once
// An event as the user types it: the date picked, the kind and the choice chosen, the
// amount and the rate as typed, with the decimal comma of the deal's own fields. Read into
// an event only when it can be part of the deal.
#include "events/event_rules.h"

#include <optional>
#include <string>

struct EventEntry {
    TDateTime Date = 0;
    EventKind Kind = EventKind::PartialRepayment;
    std::string AmountText;  // roubles, for a partial repayment
    std::string RateText;    // per cent a year, for a rate change
    RepaymentChoice Choice = RepaymentChoice::ShorterTerm;
};

struct EventEntryReading {
    std::optional<DealEvent> Event;
    std::string Refusal;  // why not, to show the user, when there is no event
};

// The key filter of the amount and the rate: the one the deal's amount and rate fields
// type through (digits and the comma; a point becomes the comma).
char32_t EventNumberKey(char32_t key);

// The entry as an event of a deal issued on `issue` and returned on `ret`. Only the number
// the kind needs is read; it keeps to kopecks (two decimals), as the events file does.
EventEntryReading ReadEventEntry(const EventEntry& entry, TDateTime issue, TDateTime ret);

// The entry that shows `event` for editing.
EventEntry EntryOf(const DealEvent& event);
