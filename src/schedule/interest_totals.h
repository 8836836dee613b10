#pragma once
#include "form/t_form1.h"

// Interest of every cell of a schedule that is not an annuity, per day on the debt at
// the rate of Edit4 over a year of 365 or 366 days (the calendar year of the cell's
// row): on the payment day for the days up to it, or, with CheckBox5, at the end of
// each month. Leaves MonthDays and YearDays as the last cell set them.
void ComputeInterest(TForm1& form);

// Every cell's total payment (principal + interest) and, in column 13 of each row, the
// year's principal, interest, days and payments. Needs the tables cleared by the
// loan-terms check of the same calculation.
void ComputeYearTotals(TForm1& form);
