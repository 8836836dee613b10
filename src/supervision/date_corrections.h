#pragma once
// The corrections that the tick's date stages share. "On the work date" means on the date
// last read into WorkYear/WorkMonth/WorkDay (with MonthDays of its year), which need not be
// the picker's date any more: some stages test a reading taken before a move.
#include "form/t_form1.h"
#include "terms/field_bounds.h"

#include <cstdint>

// Days from the issue date to the return date.
int64_t TermDays(const TForm1& form);

// The issue date plus the days of the term field.
TDateTime IssuePlusTypedTerm(const TForm1& form);

bool WorkDateIsMonthEnd(const CalcState& calc);

// On the work date: a Saturday two days before the month's end, or a Saturday or Sunday
// one day before it, would reach the last day on its way to Monday; the issue date goes one
// day on first. True when it moved. Never with a production calendar, whose Saturday may
// be a working day.
bool IssueDatePreStep(TForm1& form);

// Reads the picker's date into the work date and moves a day off to the next working day
// (a Saturday or a Sunday to Monday while no calendar is on). True when it moved.
bool ShiftPickerForward(CalcState& calc, TDateTimePicker& picker);

// On the work date: a day off to the next working day, or to the one before when the next
// is in the next month. True when it moved.
bool ShiftPickerWithinMonth(CalcState& calc, TDateTimePicker& picker);

// After a weekend move of the return date: three days back when the term passed its limit.
void BackOffReturnDate(TForm1& form);
