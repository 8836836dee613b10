#pragma once
#include "form/calc_state.h"
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

// The principal column: annuity rows, or the even split by payments or by days, then the
// remainder pass that puts what rounding left over into the return month, so that the
// column adds up to the loan amount. Needs StartSchedule first.
void ComputeRepayments(const CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);

// The principal column from the hand-entered rows: grid row k repays the k-th period,
// counted from the issue month with month-end interest (month-end mode or month-end interest), else
// from the month after it. Needs the Issue fields decoded from the deal's dates again.
void ReadManualSchedule(const CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);

// The outstanding debt of every period before its own repayment, for schedules that are
// not annuities: the rounded amount in the first month, then the previous balance less
// the previous principal, up to December of the return year.
void RollBalances(const CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);
