#pragma once
// Whole kopecks carried in doubles and added by the processor's double arithmetic, where
// that gives the very bits of the extended kopeck arithmetic of money.h:
//  - for a whole u with |u| < 2^53, u / 100.0 is KopeckValue(u): the extended quotient,
//    rounded once more to a double, could land elsewhere only if its binary digits 55 to
//    64 were all alike, and the digits of a whole number over 25 repeat in runs of four at
//    most;
//  - for whole U and u with |U|, |u| and |U + u| at most 2^50, KopeckSum(KopeckValue(U),
//    KopeckValue(u)) is KopeckValue(U + u): either product by 100 is off its whole number
//    by less than a quarter, so the rounding finds U + u, and a zero comes out with the
//    sign U + u gives it (U - u the same with KopeckDifference).
// A sweep in the tests bears both out.
#include <bit>
#include <cmath>
#include <cstdint>

inline constexpr double WholeKopeckLimit = 0x1p50;

// KopeckValue of whole kopecks within the limit.
inline double WholeKopeckValue(double units) { return units / 100.0; }

// WholeKopeckValue of two amounts in one packed division: the same two quotients, at half
// the divider's time where a row needs several.
struct KopeckValuePair {
    double First, Second;
};
inline KopeckValuePair WholeKopeckValues(double first, double second)
{
    using Pair = double __attribute__((vector_size(16)));
    const Pair quotients = Pair{first, second} / Pair{100.0, 100.0};
    return {quotients[0], quotients[1]};
}

inline bool WithinWholeKopeckLimit(double units) { return std::fabs(units) <= WholeKopeckLimit; }

// Whether `amount` is the WholeKopeckValue, to the bit, of whole kopecks within the limit;
// `units` are then they.
inline bool WholeKopecksOf(double amount, double& units)
{
    // Added and taken away again, it rounds a smaller number to a whole one.
    constexpr double shift = 0x1.8p52;
    units = std::copysign((amount * 100.0 + shift) - shift, amount);
    return WithinWholeKopeckLimit(units) &&
           std::bit_cast<uint64_t>(WholeKopeckValue(units)) == std::bit_cast<uint64_t>(amount);
}
