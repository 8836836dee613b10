#pragma once
// The window's moves of a date onto a working day: the weekend check's own moves while no
// production calendar is on, and with one the same moves with its working days, so that the
// dates the window shows are those the calculation pays on.
#include "form/calc_state.h"

#include <cstdint>

// Reads the date into the work date and returns it moved on to the next working day.
TDateTime ShiftToWorkingDayForward(CalcState& calc, TDateTime date);

// Reads the date into the work date and returns it moved back to the working day before.
TDateTime ShiftToWorkingDayBack(CalcState& calc, TDateTime date);

// A day of a month kept on a working day without leaving the month, as the payment dates
// are. Leaves MonthDays describing `year`.
uint16_t WorkingDayInMonth(CalcState& calc, uint16_t year, uint16_t month, uint16_t day);
