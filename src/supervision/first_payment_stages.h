#pragma once
#include "form/t_form1.h"

// The first repayment date rebuilt by the payment options from the issue and return dates,
// and the number of the first principal payment (the deferral) counted from it.
void FirstPaymentStage(TForm1& form);

// A typed deferral moves the first repayment date to its month; the first-repayment stage
// of the next tick settles the date and counts the deferral back.
void DeferralStage(TForm1& form);
