#pragma once
#include "form/calc_state.h"
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

// Interest of every cell of a schedule that is not an annuity, per day on the debt at
// the deal's rate over a year of 365 or 366 days (the calendar year of the cell's
// row): on the payment day for the days up to it, or, with month-end interest, at the end of
// each month. Leaves MonthDays and YearDays as the last cell set them.
void ComputeInterest(CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);

// Every cell's total payment (principal + interest) and, in column 13 of each row, the
// year's principal, interest, days and payments, into a schedule whose column 13 is
// still empty.
void ComputeYearTotals(CalculatedSchedule& s);
