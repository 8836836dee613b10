#pragma once
#include "form/calc_state.h"
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

// Whether the deal is paid in one period (cells [1][1] of the tables): the return falls
// in the issue month, or, with the annuity whose first payment is in the second month,
// in the month after the issue month or in the first repayment month. Tested on the
// deal's dates and options, so it holds the same before and after the Issue fields move on.
bool IsSinglePaymentDeal(const DealDates& dates, const DealOptions& options);
inline bool IsSinglePaymentDeal(const DealTerms& terms)
{
    return IsSinglePaymentDeal(terms.Dates, terms.Options);
}

// Reads the amount, the rate and the term, in the order the one period's cells need them:
// the loan-terms check refuses a deal whose figures its calculation could not read. Throws
// EConvertError for the first that cannot be read.
void RequireSinglePaymentFigures(const DealTerms& terms);

// The one payment's date, on the return day; needs the loan dates decoded.
TDateTime SinglePaymentDate(const CalcState& calc);

// Fills the [1][1] cells of the schedule's tables with the one period, sets its
// PrincipalPerPayment and RepaymentDays, and YearDays. Needs the loan dates decoded and a
// fresh schedule.
void BuildSinglePaymentSchedule(CalcState& calc, const DealTerms& terms, CalculatedSchedule& s);
