#pragma once
#include "form/calc_state.h"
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

// Fills the [1][1] cells of all six tables with the one period and sets YearDays,
// PrincipalPerPayment and RepaymentDays. Needs the loan dates decoded and the tables
// cleared. Throws EConvertError for an amount, rate or term that cannot be read.
void BuildSinglePaymentSchedule(CalcState& calc, const DealTerms& terms);
