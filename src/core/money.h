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
