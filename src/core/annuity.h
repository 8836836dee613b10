#pragma once
// The annuity half of ComputeRepayments: equal monthly payments, each made of one month's
// interest on the outstanding debt and the rest as principal.
#include "core/schedule_walk.h"

// MonthlyRate, DiscountFactor and the unrounded AnnuityPayment for RepaymentCount
// payments. Runs on every calculation, also without the annuity option.
void ComputeAnnuityPayment(TForm1& form, long double amount);

// Balance, interest and principal of one period of an annuity of several periods; the
// periods are taken in calendar order.
void ComputeAnnuityRow(TForm1& form, const SchedulePeriod& period, long double amount);

// A single payment keeps the interest of its days from the loan-terms check; its annuity
// payment is that one payment's total.
void SetSinglePaymentAnnuity(TForm1& form);
