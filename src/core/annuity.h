#pragma once
// The annuity half of ComputeRepayments: equal monthly payments, each made of one month's
// interest on the outstanding debt and the rest as principal.
#include "core/schedule_walk.h"
#include "form/calculated_schedule.h"

// MonthlyRate, DiscountFactor and the unrounded AnnuityPayment for RepaymentCount
// payments of `amount` at `annualRate` per cent a year. Only the annuity's rows and its
// report read them.
void ComputeAnnuityPayment(CalculatedSchedule& s, long double amount, long double annualRate);

// Balance, interest and principal of one period of an annuity of several periods; the
// periods are taken in calendar order.
void ComputeAnnuityRow(CalculatedSchedule& s, const SchedulePeriod& period, long double amount);

// The rows of ComputeAnnuityRow for a walk over the periods in calendar order, with the
// same figures. Each row's debt is the row before less its principal, a chain of roundings
// that each wait for the one before; here the debt is carried in whole kopecks, and every
// row's debt is checked against the rounding it stands for before it is used. From the
// first row that differs (amounts far beyond any deal) on, ComputeAnnuityRow runs.
class AnnuityRows {
public:
    explicit AnnuityRows(const CalculatedSchedule& s);
    void Next(CalculatedSchedule& s, const SchedulePeriod& period, long double amount);
    // Whether a row differed, so that the rows from it on ran ComputeAnnuityRow.
    bool Differed() const { return differed_; }

private:
    void Slow(CalculatedSchedule& s, const SchedulePeriod& period, long double amount);

    // Whole kopecks, in doubles: they hold them exactly, and carry them from row to row
    // quicker than the extended ones do.
    double paymentUnits_;                           // the annuity payment
    double balanceUnits_ = 0, principalUnits_ = 0;  // of the row before, when carrying_
    bool carrying_ = false;
    bool differed_ = false;
};

// A single payment keeps the interest of its days from the loan-terms check; its annuity
// payment is that one payment's total.
void SetSinglePaymentAnnuity(CalculatedSchedule& s);
