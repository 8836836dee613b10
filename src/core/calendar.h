#pragma once
#include "form/calc_state.h"

#include <array>
#include <cstdint>
#include <string>

// The lengths of the months of one year (index 1..12), Gregorian leap rule.
std::array<uint16_t, 13> MonthLengths(uint16_t year);
// Fills MonthDays with MonthLengths(year).
void FillMonthDays(CalcState& calc, uint16_t year);

// Russian weekday name of a date. Leaves MonthDays describing `year`. A day the month
// does not have (or a month outside 1..12) gives the weekday of 31 December of that year.
std::string WeekdayName(CalcState& calc, uint16_t year, uint16_t month, uint16_t day);
// The same weekday as its number in WeekdayNames (1 = Monday .. 7 = Sunday), with the same
// side effect; the schedule's weekend rules use it to avoid building the name.
int WeekdayNumber(CalcState& calc, uint16_t year, uint16_t month, uint16_t day);
// The weekday of a date value, numbered as WeekdayNumber.
inline int WeekdayOfSerial(int64_t serial)
{
    // Serial day 2 (1 January 1900) was a Monday. The schedule's dates are all after
    // 1899: one unsigned remainder for them.
    if (serial >= 0)
        return static_cast<int>((static_cast<uint64_t>(serial) + 5) % 7) + 1;
    return static_cast<int>(((serial - 2) % 7 + 7) % 7) + 1;
}
inline constexpr int SaturdayNumber = 6;
inline constexpr int SundayNumber = 7;

extern const char* const WeekdayNames[8];  // index 1 = Monday .. 7 = Sunday
inline constexpr const char* SaturdayName = "Суббота";
inline constexpr const char* SundayName = "Воскресенье";
