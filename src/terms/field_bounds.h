#pragma once
// The bounds of the window's number fields. The tick holds the fields to them (a larger
// value becomes the largest, with a beep; an empty or zero count becomes one); a record
// calculated as it is must lie within them already.
#include "platform/number_reading.h"

#include <cstdint>

// A field's largest value, as the field shows it and read once as the field is read.
struct DecimalCap {
    explicit DecimalCap(const char* text) : Text(text), Value(ReadDecimal(text)) {}
    const char* Text;
    long double Value;
};

inline constexpr int64_t MaxPaymentDay = 31;
inline const DecimalCap MaxCommissionPercent("10");
inline const DecimalCap MaxRatePercent("100");
// The largest loan the calculation keeps exact to the kopeck: the tables hold doubles, and
// even the largest sum they reach (the loan plus 100 % a year of interest for 25 years,
// about 2.6e13) keeps a step below half a kopeck there (2^-8 rouble). A larger amount
// would report sums off by kopecks and, far larger, infinities.
inline const DecimalCap MaxLoanAmount("999999999999,99");
inline constexpr int64_t MaxDeferral = 316;
inline constexpr int64_t MaxTermDays = 9150;
