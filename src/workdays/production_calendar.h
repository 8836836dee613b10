#pragma once
// Which days are working days: the shipped calendar's years, the user's own changes on top,
// and for a year the calendar does not cover the Labour Code's fixed holidays and the
// plain week. A date value's answer is one table read: the schedule asks it for every
// payment date.
#include "workdays/calendar_text.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ProductionCalendar {
public:
    // `presidentDaysOff`: whether a non-working day by decree of the President moves a
    // payment as a day off does. It does not by default: such a day is no day off under
    // the Civil Code's rule of terms.
    explicit ProductionCalendar(const CalendarText& text,
                                const std::vector<CalendarChange>& changes = {},
                                bool presidentDaysOff = false);

    bool IsWorkingDay(int64_t serial) const
    {
        const int64_t index = serial - first_;
        if (index >= 0 && index < static_cast<int64_t>(working_.size()))
            return working_[static_cast<size_t>(index)] != 0;
        return WorkingByRule(serial);
    }

    // The day's kind: the shipped one or the user's; in a year not covered, a fixed holiday.
    std::optional<DayKind> KindOf(int64_t serial) const;
    // The kind the shipped file gives, before the user's changes.
    std::optional<DayKind> ShippedKindOf(int64_t serial) const;

    bool Covers(int year) const { return years_.contains(year); }
    const std::map<int, std::string>& Years() const { return years_; }
    bool PresidentDaysOff() const { return presidentDaysOff_; }

private:
    bool WorkingByRule(int64_t serial) const;

    std::map<int, std::string> years_;
    std::map<int64_t, DayKind> shipped_;
    std::map<int64_t, DayKind> kinds_;  // shipped, then the user's changes
    bool presidentDaysOff_ = false;
    int64_t first_ = 0;              // the first covered year's 1 January
    std::vector<uint8_t> working_;   // from first_ to the last covered year's 31 December
};
