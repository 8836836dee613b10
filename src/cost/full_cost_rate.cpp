#include "cost/full_cost_rate.h"

#include "platform/rounding.h"

#include <algorithm>

namespace {

constexpr long double BasePeriodDays = 365.0L / BasePeriodsPerYear;

TDateTime MonthsLater(const DateParts& start, int months)
{
    const int index = start.Year * 12 + (start.Month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    return EncodeDate(year, month, std::min(start.Day, DaysInMonth(year, month)));
}

struct TimedFlow {
    BasePeriodOffset At;
    long double Amount;
};

// The discounted sum of the flows at the base-period rate i (i > -1); the flows come in
// order of their whole periods, so each power of (1 + i) grows from the one before.
long double PresentValue(const std::vector<TimedFlow>& flows, long double i)
{
    long double sum = 0, discount = 1;
    int periods = 0;
    for (const TimedFlow& f : flows) {
        for (; periods < f.At.Whole; ++periods)
            discount *= 1 + i;
        sum += f.Amount / ((1 + f.At.Fraction * i) * discount);
    }
    return sum;
}

}  // namespace

BasePeriodOffset MonthsFromIssue(TDateTime issue, TDateTime date)
{
    const DateParts start = DecodeDate(issue);
    const DateParts end = DecodeDate(date);
    int whole = (end.Year - start.Year) * 12 + (end.Month - start.Month);
    while (whole > 0 && MonthsLater(start, whole) > date)
        --whole;
    whole = std::max(whole, 0);
    const long double days = date - MonthsLater(start, whole);
    return {whole, std::max(days, 0.0L) / BasePeriodDays};
}

std::optional<long double> FullCostPercent(const std::vector<CashFlow>& flows, TDateTime issue)
{
    std::vector<TimedFlow> timed;
    bool paid = false, received = false;
    for (const CashFlow& f : flows) {
        timed.push_back({MonthsFromIssue(issue, f.Date), f.Amount});
        paid = paid || f.Amount > 0;
        received = received || f.Amount < 0;
    }
    if (!paid || !received)
        return std::nullopt;
    std::stable_sort(timed.begin(), timed.end(), [](const TimedFlow& a, const TimedFlow& b) {
        return a.At.Whole < b.At.Whole;
    });

    // The present value falls as the rate grows while the money received comes first, so
    // one change of sign is bracketed: above zero when the borrower pays back more than
    // they got, below it otherwise.
    const long double atZero = PresentValue(timed, 0);
    if (atZero == 0)
        return 0.0L;
    long double low = 0, high = 0;
    if (atZero > 0) {
        high = 1;
        while (PresentValue(timed, high) > 0) {
            low = high;
            high *= 2;
            if (high > 1e12L)
                return std::nullopt;
        }
    } else {
        low = -0.5L;
        while (PresentValue(timed, low) < 0) {
            high = low;
            low = (low - 1) / 2;  // halves the distance to -1
            if (low <= -1 + 1e-15L)
                return std::nullopt;
        }
    }
    for (int step = 0; step < 200; ++step) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        (PresentValue(timed, middle) > 0 ? low : high) = middle;
    }
    return (low + (high - low) / 2) * BasePeriodsPerYear * 100;
}

long double RoundFullCostPercent(long double percent)
{
    return RoundExtended(percent * 1000) / 1000;
}
