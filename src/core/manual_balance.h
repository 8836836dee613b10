#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

#include <cstdint>

// True when the hand-entered schedule is closed, or repays exactly the loan amount and
// repays something in its last row. showMessages = 1 reports a refusal in an error box.
// Clears EventsEnabled on entry and sets it again only when it returns false. The grid's
// cells are read as they stand, through the reading they keep.
bool CheckManualBalance(TForm1& form, const DealTerms& terms, int16_t showMessages);
// The same on the deal the window holds now.
bool CheckManualBalance(TForm1& form, int16_t showMessages);

// The number in a row's amount cell. A text read before is not parsed again: the cell's
// stamp tells that it is the same. Throws EConvertError for a cell that is no number.
long double ReadManualAmount(TForm1& form, int row);

// The loan amount and the hand-entered repayments are compared in kopecks: the amount read
// in extended precision never equals a sum stored as a double for amounts such as 1000,55.
bool RepaysInKopecks(long double amount, double repaidSum);

// The balance line under the last payment row, in the date column.
inline constexpr const char* BalancedRowText = "  Баланс";
inline constexpr const char* UnbalancedRowText = "Не баланс";

extern const char* const NoPaymentRowsMessageHead;
extern const char* const NoBalanceMessageHead;
extern const char* const NoFinalRepaymentMessage;
