#pragma once
// Moving a date off a Saturday or a Sunday. Both tests use the one reading taken before
// the move, so a Saturday is never tested again as the Sunday it moved to.
#include "form/calc_state.h"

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
