#pragma once
// What a calculated deal says of the production calendar: the years it covers and those of
// the deal it does not, where the fixed holidays and the plain week stood in.
#include "workdays/production_calendar.h"

#include <optional>
#include <string>
#include <vector>

struct CalendarUse {
    std::vector<int> Years;       // the calendar's years
    std::vector<int> NotCovered;  // of the deal's years, from issue to return
};

// None when no calendar was applied: it is off, or the weekend check is.
std::optional<CalendarUse> CalendarUseOf(const ProductionCalendar* calendar, bool weekendCheck,
                                         int issueYear, int returnYear);

// The one line the report's header and the deal's summary give it (UTF-8).
std::string CalendarNote(const CalendarUse& use);
