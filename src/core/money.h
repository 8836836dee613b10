#pragma once
// Kopeck arithmetic on extended values: sums and differences are taken on the amounts
// times 100 and rounded half to even once, as the schedule's figures require.
#include "platform/number_reading.h"
#include "platform/rounding.h"

// Whole kopecks of an amount, rounded as Round2 rounds it, and back: Round2(x) is
// KopeckValue(KopeckUnits(x)). A running total kept in whole kopecks adds without waiting
// for a division.
inline long double KopeckUnits(long double x) { return RoundExtended(x * 100.0L); }
inline double KopeckValue(long double units) { return static_cast<double>(units / 100.0L); }

// KopeckUnits(x) as a double, for a row's critical path: the extended product by 100 is
// rounded by adding and taking away 1.5 * 2^63, where the extended ulp is one, which
// rounds halves to even as RoundExtended does; a zero keeps the sign of x. Exact below
// 2^53 kopecks; beyond 2^62 RoundExtended itself rounds.
inline double QuickKopeckUnits(long double x)
{
    const long double hundredfold = x * 100.0L;
    if (!(std::fabs(hundredfold) < 0x1p62L))
        return static_cast<double>(RoundExtended(hundredfold));
    constexpr long double shift = 0x1.8p63L;
    return std::copysign(static_cast<double>((hundredfold + shift) - shift),
                         static_cast<double>(hundredfold));
}

// KopeckUnits(a * b) of two doubles, the product taken in extended precision.
inline double ProductKopeckUnits(double a, double b)
{
    return QuickKopeckUnits(static_cast<long double>(a) * b);
}

// The whole kopecks of KopeckSum and KopeckDifference, before the division.
inline long double KopeckSumUnits(long double a, long double b)
{
    return RoundExtended(a * 100 + b * 100);
}
inline long double KopeckDifferenceUnits(long double a, long double b)
{
    return RoundExtended(a * 100 - b * 100);
}

// Round(a * 100 + b * 100) / 100.
inline double KopeckSum(long double a, long double b) { return KopeckValue(KopeckSumUnits(a, b)); }

// Round(a * 100 - b * 100) / 100.
inline double KopeckDifference(long double a, long double b)
{
    return KopeckValue(KopeckDifferenceUnits(a, b));
}
