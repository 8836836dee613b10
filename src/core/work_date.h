#pragma once
// The scratch date of the calculation state (WorkYear, WorkMonth, WorkDay) and the building
// of a date from its parts, the way every routine of the program does them.
#include "form/calc_state.h"

#include <cstdint>

// Splits a date into the work date and fills MonthDays for its year.
void ReadIntoWorkDate(CalcState& calc, TDateTime date);

// The length of the work month, as the last reading left MonthDays.
uint16_t WorkMonthLength(const CalcState& calc);

bool WorkDateIsSaturday(CalcState& calc);
bool WorkDateIsSunday(CalcState& calc);

// Builds a date through DayText, MonthText, YearText and WorkText. The caller cuts the day
// to the month first; a day the month lacks throws EConvertError.
TDateTime BuildDate(CalcState& calc, uint16_t day, uint16_t month, uint16_t year);
