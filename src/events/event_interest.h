#pragma once
// The interest of one period whose debt or rate changes inside it, in the deal's own way.
// A stretch ends on a change's date: the day of a repayment or of a new rate still bears
// the debt and the rate before it, as a payment's own day does.
#include "platform/rounding.h"

#include <cstdint>
#include <vector>

// Days at one debt and one yearly rate.
struct InterestStretch {
    long double Days = 0;
    double Balance = 0;
    long double Rate = 0;    // per cent a year
    double MonthlyRate = 0;  // the annuity's share of it a month: MonthlyRateOf(Rate)
};

// The interest of a period with no change inside, one stretch, by days and by months:
// the very figures InterestByDays and InterestByMonths give for it (the sum starts from
// zero there, which decides the sign of a zero).
// Rate times days times debt, which the year's days and 100 divide into the interest.
inline long double DaysInterestProduct(const InterestStretch& s)
{
    long double sum = 0;
    sum += s.Rate * (s.Days * s.Balance);
    return sum;
}
inline double DaysInterestOf(const InterestStretch& s, uint16_t yearDays)
{
    return Round2(DaysInterestProduct(s) / 100 / yearDays);
}
// 1 / yearDays rounded, without a division for the two lengths a year has.
inline double ReciprocalOfYearDays(uint16_t yearDays)
{
    return yearDays == 365 ? 1.0 / 365 : yearDays == 366 ? 1.0 / 366 : 1.0 / yearDays;
}
inline double MonthInterestOf(const InterestStretch& s)
{
    return Round2(s.Balance * static_cast<long double>(s.MonthlyRate));
}

// By days over a year of `yearDays` days, rounded to kopecks once for the period. One
// stretch gives the very figure of the schedule's own interest rule.
double InterestByDays(const std::vector<InterestStretch>& stretches, uint16_t yearDays);

// The annuity's rule: a period bears a twelfth of the yearly rate on its debt, whatever its
// days; a period with changes takes each stretch's share of that in proportion to its days
// out of `periodDays`.
double InterestByMonths(const std::vector<InterestStretch>& stretches, long double periodDays);

// The annuity's rate a month as the schedule keeps it.
double MonthlyRateOf(long double yearlyRate);
