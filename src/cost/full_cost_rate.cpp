#include "cost/full_cost_rate.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double BasePeriodDays = 365.0L / BasePeriodsPerYear;

// The day of `start` in the month of `year`, `month`: the month's last when it is shorter.
int DayKept(const DateParts& start, int year, int month)
{
    return std::min(start.Day, DaysInMonth(year, month));
}

// MonthsFromIssue for an issue whose parts are `start`. The issue moved on by the months
// between the two dates' months lands in the flow's month, on the day kept; if that passes
// the flow's day, one month less lands in the month before. The days from there count in
// whole numbers for a flow on a whole day, and from the date itself for one within a day.
BasePeriodOffset OffsetFrom(const DateParts& start, TDateTime date)
{
    const DateParts end = DecodeDate(date);
    int whole = (end.Year - start.Year) * 12 + (end.Month - start.Month);
    int year = end.Year, month = end.Month, day = DayKept(start, year, month);
    int days = end.Day - day;
    if (whole > 0 && end.Day < day) {
        --whole;
        year = end.Month == 1 ? end.Year - 1 : end.Year;
        month = end.Month == 1 ? 12 : end.Month - 1;
        day = DayKept(start, year, month);
        days = DaysInMonth(year, month) - day + end.Day;
    }
    long double span = days;
    if (whole <= 0) {
        whole = 0;
        span = date - EncodeDate(start.Year, start.Month, start.Day);
    } else if (date != std::trunc(date)) {
        span = date - EncodeDate(year, month, day);
    }
    return {whole, std::max(span, 0.0L) / BasePeriodDays};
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

// The rate where the present value changes sign, between `low` (above zero) and `high`
// (zero or below), to the last bit: the two neighbouring values the bracket ends between
// are the same whichever points narrow it, so the steps may be chosen for speed. Each
// step takes the point where the line through the ends crosses zero, the value of an end
// that stays twice halved so that the far end moves too (the Illinois rule); once that
// point is no longer inside, halvings finish.
long double NarrowedRoot(const std::vector<TimedFlow>& flows, long double low, long double high)
{
    long double atLow = PresentValue(flows, low), atHigh = PresentValue(flows, high);
    int kept = 0;  // > 0: low stayed the last times, < 0: high did
    bool interpolate = true;
    for (int step = 0; step < 400; ++step) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            break;
        long double next = middle;
        if (interpolate) {
            const long double crossing = low + (high - low) * (atLow / (atLow - atHigh));
            if (crossing > low && crossing < high)
                next = crossing;
            else
                interpolate = false;
        }
        const long double value = PresentValue(flows, next);
        if (value > 0) {
            low = next;
            atLow = value;
            kept = kept < 0 ? kept - 1 : -1;
            if (kept <= -2)
                atHigh /= 2;
        } else {
            high = next;
            atHigh = value;
            kept = kept > 0 ? kept + 1 : 1;
            if (kept >= 2)
                atLow /= 2;
        }
    }
    return low + (high - low) / 2;
}

}  // namespace

BasePeriodOffset MonthsFromIssue(TDateTime issue, TDateTime date)
{
    return OffsetFrom(DecodeDate(issue), date);
}

std::optional<long double> FullCostPercent(const std::vector<CashFlow>& flows, TDateTime issue)
{
    std::vector<TimedFlow> timed;
    timed.reserve(flows.size());
    const DateParts start = DecodeDate(issue);
    bool paid = false, received = false;
    for (const CashFlow& f : flows) {
        timed.push_back({OffsetFrom(start, f.Date), f.Amount});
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
    return NarrowedRoot(timed, low, high) * BasePeriodsPerYear * 100;
}

long double RoundFullCostPercent(long double percent)
{
    return RoundExtended(percent * 1000) / 1000;
}
