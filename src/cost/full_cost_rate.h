#pragma once
// The full cost of credit as a yearly percentage, from the deal's cash flows, with a month
// as the base period (the interval between the schedule's payments), so twelve base
// periods a year.
//
// How a flow's time from the issue is counted:
//  * q, the whole base periods: the largest n for which the issue date moved on by n
//    calendar months (the day kept, or the month's last day when the month is shorter:
//    31.01 + 1 month = 28.02, 31.01 + 2 months = 31.03) does not pass the flow's date;
//  * e, the fraction of the base period left over: the days from that date to the flow's
//    date divided by 365 / 12, the days of one base period in a year counted as 365 days.
// The base-period rate i solves  sum Flow / ((1 + e * i) * (1 + i)^q) = 0, found by
// bisection on a bracket that is widened until it holds a change of sign; the yearly
// figure is i * 12 * 100.
#include "platform/date_value.h"

#include <optional>
#include <vector>

struct CashFlow {
    TDateTime Date = 0;
    long double Amount = 0;  // what the borrower pays is positive, what they receive negative
};

struct BasePeriodOffset {
    int Whole = 0;             // q
    long double Fraction = 0;  // e, 0 <= e < 365/12 days' worth
    bool operator==(const BasePeriodOffset&) const = default;
};

inline constexpr int BasePeriodsPerYear = 12;

BasePeriodOffset MonthsFromIssue(TDateTime issue, TDateTime date);

// The yearly percentage, unrounded; nullopt when the flows have no change of sign (nothing
// lent, or nothing repaid) and so no rate.
std::optional<long double> FullCostPercent(const std::vector<CashFlow>& flows, TDateTime issue);

// Rounded to three decimals, as the figure is stated.
long double RoundFullCostPercent(long double percent);
