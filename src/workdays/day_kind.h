#pragma once
// What makes a day of the production calendar differ from the plain week.
#include <optional>
#include <string_view>

enum class DayKind : unsigned char {
    Holiday,    // a public holiday of the Labour Code
    DayOff,     // a weekday made a day off: moved by decree, or a holiday's weekend moved on
    WorkDay,    // a Saturday or Sunday made a working day by decree
    Shortened,  // the working day before a holiday, an hour shorter
    President,  // a non-working day by decree of the President
};

// The word of each kind in the calendar's text.
std::string_view DayKindWord(DayKind kind);
std::optional<DayKind> DayKindFromWord(std::string_view word);
// The kind as the editor names it to the user (UTF-8); none: the plain week's day.
std::string_view DayKindName(std::optional<DayKind> kind);
