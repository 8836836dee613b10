#pragma once
// The production calendar as text (data/production_calendar.txt): a line per covered year
// ("2025;year;act") and a line per day that differs from the plain week
// ("2025-05-02;dayoff;act"); '#' starts a comment line.
#include "workdays/day_kind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CalendarDay {
    int64_t Serial = 0;  // the day as a date value
    DayKind Kind = DayKind::Holiday;
    std::string Source;  // the act that made it so
};

struct CalendarText {
    std::map<int, std::string> Years;  // covered year and the act of its moves
    std::vector<CalendarDay> Days;
    std::vector<int> BadLines;  // numbers (from 1) of the lines that could not be read
};

CalendarText ParseCalendarText(std::string_view text);

// The user's own changes (a day's kind, or none: the plain week's), in the same line form
// with "plain" for none and the user's note as the third field, when there is one.
struct CalendarChange {
    int64_t Serial = 0;
    std::optional<DayKind> Kind;  // none: the day is as the plain week has it
    std::string Note;             // one line without ';'
    bool operator==(const CalendarChange&) const = default;
};

std::vector<CalendarChange> ParseCalendarChanges(std::string_view text);
std::string FormatCalendarChanges(const std::vector<CalendarChange>& changes);
