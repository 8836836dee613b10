#pragma once
#include "form/t_form1.h"

// The principal column: annuity rows, or the even split by payments or by days, then the
// remainder pass that puts what rounding left over into the return month, so that the
// column adds up to the loan amount. Needs CheckLoanTerms and CountPeriodDays first.
void ComputeRepayments(TForm1& form);

// The principal column from the hand-entered grid: grid row k repays the k-th period,
// counted from the issue month with month-end interest (CheckBox1 or CheckBox5), else
// from the month after it. Needs the Issue fields decoded from the pickers again.
void ReadManualSchedule(TForm1& form);

// The outstanding debt of every period before its own repayment, for schedules that are
// not annuities: the rounded amount in the first month, then the previous balance less
// the previous principal, up to December of the return year.
void RollBalances(TForm1& form);
