#pragma once
#include "terms/deal_terms.h"

// 1 when the first payment falls on the issue day itself and so repays nothing: the loan
// is issued on the last day of its month, that is allowed, and interest is paid at month
// end (month-end mode, or payment-day mode with month-end interest). That payment is numbered 0
// in the grid and in the report; otherwise numbering starts at 1 and this gives 0.
int PaymentNumberOffset(const DealTerms& terms);
