#pragma once
// Whole kopecks that doubles alone can vouch for, on a row's path where the extended
// rounding and division of money.h would stall it. Each answers false where it cannot
// tell, and the extended arithmetic decides; a sweep in the tests holds each to it.
#include "core/money.h"
#include "core/whole_kopecks.h"

#include <cmath>

// KopeckSum and KopeckDifference, added and taken away in doubles when both amounts are
// whole kopecks (whole_kopecks.h gives the bits of that); other amounts take the chain.
inline double QuickKopeckSum(double a, double b)
{
    double ua = 0, ub = 0;
    if (WholeKopecksOf(a, ua) && WholeKopecksOf(b, ub) && WithinWholeKopeckLimit(ua + ub))
        return WholeKopeckValue(ua + ub);
    return KopeckSum(a, b);
}

inline double QuickKopeckDifference(double a, double b)
{
    double ua = 0, ub = 0;
    if (WholeKopecksOf(a, ua) && WholeKopecksOf(b, ub) && WithinWholeKopeckLimit(ua - ub))
        return WholeKopeckValue(ua - ub);
    return KopeckDifference(a, b);
}

// An amount that whole kopecks are taken from row after row, as an annuity payment less
// each period's interest. KopeckDifference(amount, WholeKopeckValue(u)) rounds
// 100 amount - 100 WholeKopeckValue(u) once in extended precision. Both products are exact
// there, the second is u within |u| 2^-53, and the difference is rounded within 2^-64 of
// itself; so while 100 amount stands clear of a half by more than those together, the
// result is Round(100 amount) - u kopecks, which doubles give without the extended rounding
// and the division. Closer to a half, or at zero, whose sign the leftover fraction sets,
// the extended arithmetic decides.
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

// An estimate rounded to whole kopecks, and how far it stands from a half.
inline bool RoundedEstimate(double estimate, double& rounded, double& clearance)
{
    if (!(std::fabs(estimate) < WholeKopeckLimit))
        return false;
    constexpr double shift = 0x1.8p52;
    rounded = (estimate + shift) - shift;
    clearance = 0.5 - std::fabs(estimate - rounded);
    return true;
}

// Whole kopecks rounded from an extended quantity q (kopecks before their rounding, as
// Round2 and KopeckSum take them), told from a double estimate of q made within 2^-50 of it
// relatively: where the estimate stands clear of a half by more than 2^-48 of itself, q
// rounds the same way. The interest of days, say, whose extended arithmetic takes two
// divisions, estimated in doubles from the reciprocal of the year's days. False where the
// estimate cannot tell, and at a zero, whose sign the extended arithmetic sets its own way.
inline bool KopecksOfEstimate(double estimate, double& units)
{
    double clearance = 0;
    return RoundedEstimate(estimate, units, clearance) && units != 0 &&
           clearance > (std::fabs(estimate) + 1) * 0x1p-48;
}

// The same for KopeckSum(q / 100, WholeKopeckValue(units)): the sum's kopecks, nonzero.
inline bool KopeckSumOfEstimate(double estimate, double units, double& sum)
{
    double rounded = 0, clearance = 0;
    if (!WithinWholeKopeckLimit(units) || !RoundedEstimate(estimate, rounded, clearance))
        return false;
    sum = rounded + units;
    // The kopecks added move the sum by under 2^-52 of themselves before its rounding.
    return sum != 0 && WithinWholeKopeckLimit(sum) &&
           clearance > (std::fabs(estimate) + std::fabs(units) + 1) * 0x1p-48;
}
