#pragma once
#include "form/calc_state.h"
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

// Sets SchedDate of every month from the first schedule month (the Issue fields as the
// loan-terms check leaves them) to the return month, by the month-end or payment-day
// rule with the weekend moves (working days from the terms' production calendar when they
// carry one). Leaves PayDay of the return month and MonthDays of the
// return year. A payment of the first month never precedes the issue date, and a
// weekend move never leaves its month.
void FillPaymentDates(CalcState& calc, const DealTerms& terms);

// Days of every period, RepaymentCount, RepaymentDays, PrincipalPerDay and
// PrincipalPerPayment of a schedule holding its payment dates. Leaves the last decoded
// payment date in the Work fields. A single-payment deal counts as one period of the
// whole term in cells [1][1].
void CountPeriodDays(CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);

// A fresh schedule's first steps, right after a successful CheckLoanTerms on the same
// terms: the payment dates it found, the single payment's cells, and CountPeriodDays.
void StartSchedule(CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);
