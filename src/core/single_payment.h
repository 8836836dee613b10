#pragma once
#include "form/t_form1.h"
#include "options/deal_options.h"

// Whether the deal is paid in one period (cells [1][1] of the tables): the return falls
// in the issue month, or, with the annuity whose first payment is in the second month,
// in the month after the issue month or in the first repayment month. Tested on the
// picker dates and the options, so it holds the same before and after the Issue fields
// move on.
bool IsSinglePaymentDeal(const TForm1& form);
bool IsSinglePaymentDeal(const TForm1& form, const DealOptions& options);

// Fills the [1][1] cells of all six tables with the one period and sets YearDays,
// PrincipalPerPayment and RepaymentDays. Needs the loan dates decoded and the tables
// cleared. Throws EConvertError for an amount, rate or term that cannot be read.
void BuildSinglePaymentSchedule(TForm1& form);
