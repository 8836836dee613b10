#pragma once
#include "form/t_form1.h"

#include <cstdint>

// The first repayment date rebuilt by the payment options from the issue and return dates,
// and the number of the first principal payment (the deferral) counted from it.
void FirstPaymentStage(TForm1& form);

// A typed deferral moves the first repayment date to its month; the first-repayment stage
// of the next tick settles the date and counts the deferral back.
void DeferralStage(TForm1& form);

// The months from the issue month to (year, month), both included, less the issue month
// when it carries no payment of its own; always 1 for the annuity. Leaves MonthDays
// describing `year`.
int DeferralCount(TForm1& form, uint16_t year, uint16_t month);
