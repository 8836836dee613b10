#pragma once
// An amount that whole kopecks are taken from row after row, as an annuity payment less
// each period's interest. KopeckDifference(amount, WholeKopeckValue(u)) rounds
// 100 amount - 100 WholeKopeckValue(u) once in extended precision. Both products are exact
// there, the second is u within |u| 2^-53, and the difference is rounded within 2^-64 of
// itself; so while 100 amount stands clear of a half by more than those together, the
// result is Round(100 amount) - u kopecks, which doubles give without the extended rounding
// and the division. Closer to a half, or at zero, whose sign the leftover fraction sets,
// the extended arithmetic decides.
#include "core/money.h"
#include "core/whole_kopecks.h"

#include <cmath>

class KopeckMinuend {
public:
    KopeckMinuend() = default;
    explicit KopeckMinuend(double amount) : amount_(amount)
    {
        const long double hundred = static_cast<long double>(amount) * 100;  // exact
        const long double rounded = RoundExtended(hundred);
        rounded_ = static_cast<double>(rounded);
        // Rounded down, so the room is never overstated.
        clearance_ = std::nextafter(static_cast<double>(0.5L - std::fabs(hundred - rounded)), 0.0);
        scale_ = std::fabs(rounded_) + 1;
    }

    double Amount() const { return amount_; }

    // The whole kopecks of KopeckDifference(Amount(), WholeKopeckValue(units)), a nonzero
    // number within the limit, where the doubles alone can tell them.
    bool LessUnits(double units, double& difference) const
    {
        difference = rounded_ - units;
        return difference != 0 && clearance_ > (std::fabs(units) + scale_) * 0x1p-51 &&
               WithinWholeKopeckLimit(units) && WithinWholeKopeckLimit(difference) &&
               WithinWholeKopeckLimit(rounded_);
    }

    // KopeckDifference(Amount(), WholeKopeckValue(units)) to the bit, for whole units.
    double Less(double units) const
    {
        double difference = 0;
        if (LessUnits(units, difference))
            return WholeKopeckValue(difference);
        return KopeckDifference(amount_, WholeKopeckValue(units));
    }

private:
    double amount_ = 0, rounded_ = 0, clearance_ = -1, scale_ = 0;
};

// The interest of days, x / 100 / yearDays taken to kopecks (x * 100 once more, rounded) in
// extended precision, is x / yearDays within three extended roundings; x / yearDays in
// doubles is within 2^-52 of it. So where that estimate stands clear of a half by more
// than 2^-49 of itself, its rounding is the extended one, without the two extended
// divisions. These give the whole kopecks of Round2(x / 100 / divisor), and of KopeckSum of
// that quotient and WholeKopeckValue(units); false where the estimate cannot tell.
inline bool QuickQuotientRounding(long double x, double divisor, double& estimate, double& rounded)
{
    estimate = static_cast<double>(x) / divisor;
    if (!(std::fabs(estimate) < WholeKopeckLimit))
        return false;
    constexpr double shift = 0x1.8p52;
    rounded = std::copysign((estimate + shift) - shift, estimate);
    return 0.5 - std::fabs(estimate - rounded) > (std::fabs(estimate) + 1) * 0x1p-49;
}

inline bool QuickQuotientKopeckUnits(long double x, double divisor, double& units)
{
    double estimate = 0;
    return QuickQuotientRounding(x, divisor, estimate, units);
}

inline bool QuickQuotientKopeckSumUnits(long double x, double divisor, double units, double& sum)
{
    double estimate = 0, rounded = 0;
    if (!WithinWholeKopeckLimit(units) || !QuickQuotientRounding(x, divisor, estimate, rounded))
        return false;
    sum = rounded + units;
    // The kopecks added move the sum by under 2^-51 of themselves before its rounding.
    return sum != 0 && WithinWholeKopeckLimit(sum) &&
           0.5 - std::fabs(estimate - rounded) >
               (std::fabs(estimate) + std::fabs(units) + 1) * 0x1p-49;
}
