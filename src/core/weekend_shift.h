#pragma once
// Moving a date off a Saturday or a Sunday. Both tests use the one reading taken before
// the move, so a Saturday is never tested again as the Sunday it moved to.
#include "form/calc_state.h"

#include <cstdint>

// Reads the date into the work date and returns it moved by saturdayShift days when that
// day is a Saturday, by sundayShift when it is a Sunday, unchanged otherwise.
TDateTime ShiftOffWeekend(CalcState& calc, TDateTime date, int saturdayShift, int sundayShift);

// To the Monday after.
inline TDateTime ShiftWeekendForward(CalcState& calc, TDateTime date)
{
    return ShiftOffWeekend(calc, date, 2, 1);
}

// To the Friday before.
inline TDateTime ShiftWeekendBack(CalcState& calc, TDateTime date)
{
    return ShiftOffWeekend(calc, date, -1, -2);
}

// A day of a month kept off a weekend without leaving the month: a Saturday or Sunday goes
// to the Monday after, or to the Friday before when that Monday is in the next month.
// Leaves MonthDays describing `year`.
uint16_t WeekendDayWithinMonth(CalcState& calc, uint16_t year, uint16_t month, uint16_t day);
// The same move for a day whose weekday (numbered as WeekdayNumber) is known, in a month
// of `length` days.
uint16_t WeekendDayWithinMonth(int weekday, uint16_t day, uint16_t length);
