/*
 * Holds the arithmetic on whole kopecks kept in doubles against the general money functions, which
 * serve as the reference. Results are compared bit by bit, first on chosen edge values and then on
 * many random ones. The generators have fixed seeds, so a failure comes back on the next run.
 */
#include "core/whole_kopecks.h"

#include "core/money.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Comparing bits tells 0.0 from -0.0, which == takes for equal.
uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

// Whole numbers of kopecks up to 2^bits, either sign, evenly over the bit lengths.
class UnitsDraw {
public:
    explicit UnitsDraw(unsigned seed) : rng_(seed) {}
    double Next(int bits)
    {
        // Drawing the length first gives small numbers as much weight as large ones. The shift
        // keeps the top `length` bits, so a length of 3 gives 0 to 7. The length must be at least
        // 1, as a shift by 64 is undefined, and up to 53 bits the conversion to double is exact.
        const int length = std::uniform_int_distribution<int>(1, bits)(rng_);
        const double units = static_cast<double>(rng_() >> (64 - length));
        // The sign takes a draw of its own, and a zero may come out as -0.0.
        return rng_() & 1 ? -units : units;
    }

private:
    std::mt19937_64 rng_;
};

TEST(WholeKopecks, ValueIsTheExtendedQuotientToTheBit)
{
    // Counting up from -1 reaches +0.0 and never -0.0, which is why the list below names it.
    for (double u = -(1 << 20); u <= (1 << 20); ++u)
        ASSERT_EQ(Bits(WholeKopeckValue(u)), Bits(KopeckValue(u))) << u;
    for (double u : {-0.0, 0x1p53 - 1, -(0x1p53 - 1), 0x1p50, 9999999999999.0})
        EXPECT_EQ(Bits(WholeKopeckValue(u)), Bits(KopeckValue(u))) << u;
    UnitsDraw draw(1717);
    for (int n = 0; n < 1'000'000; ++n) {
        const double u = draw.Next(53);
        ASSERT_EQ(Bits(WholeKopeckValue(u)), Bits(KopeckValue(u))) << u;
    }
}

// The chain's step and the sum of the whole kopecks, to the bit, a zero's sign too.
void ExpectSumAndDifference(double a, double b)
{
    // The limit is tested on the result, not on the operands, so two large amounts of opposite
    // sign are still checked while a pair that goes over is skipped.
    if (WithinWholeKopeckLimit(a + b)) {
        EXPECT_EQ(Bits(KopeckSum(KopeckValue(a), KopeckValue(b))), Bits(WholeKopeckValue(a + b)))
            << a << " + " << b;
    }
    if (WithinWholeKopeckLimit(a - b)) {
        EXPECT_EQ(Bits(KopeckDifference(KopeckValue(a), KopeckValue(b))),
                  Bits(WholeKopeckValue(a - b)))
            << a << " - " << b;
    }
}

TEST(WholeKopecks, SumsWithinTheLimitAreTheKopeckSums)
{
    const double limit = WholeKopeckLimit;
    const std::vector<double> edges = {
        0.0,           -0.0,          1,         -1,           50,        -50,
        limit,         -limit,        limit - 1, -(limit - 1), limit / 2, 123456789,
        9999999999999, -9999999999999};
    for (double a : edges)
        for (double b : edges)
            ExpectSumAndDifference(a, b);
    UnitsDraw draw(2828);
    for (int n = 0; n < 1'000'000; ++n) {
        const double a = draw.Next(50), b = draw.Next(50);
        ExpectSumAndDifference(a, b);
        // An amount and its negative add up to zero, where the sign of the zero matters; their
        // difference is twice the amount.
        ExpectSumAndDifference(a, -a);
        // EXPECT failures in the helper do not end the loop, so it stops here instead of reporting
        // up to a million pairs.
        if (HasFailure())
            return;
    }
}

TEST(WholeKopecks, AmountsThatAreWholeKopecksAndThatAreNot)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double amount;
        bool whole;
        double units;
    } cases[] = {
        {0.0, true, 0.0},
        {-0.0, true, -0.0},  // the units keep the sign
        {0.01, true, 1},
        {-0.01, true, -1},
        {1234.56, true, 123456},
        {99999999999.99, true, 9999999999999},
        {KopeckValue(0x1p50), true, 0x1p50},
        {KopeckValue(0x1p50 + 1), false, 0},  // beyond the limit
        {-KopeckValue(0x1p50 + 1), false, 0},
        {0.005, false, 0},
        {-0.004, false, 0},
        {0.1 + 0.2, false, 0},  // a hair above 0.30
        {1e300, false, 0},
        {inf, false, 0},
        {-inf, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) {
        double units = 7;
        EXPECT_EQ(WholeKopecksOf(c.amount, units), c.whole) << c.amount;
        if (c.whole) {
            // Units are compared only for accepted amounts; for the refused ones the table's 0 is
            // not checked.
            EXPECT_EQ(Bits(units), Bits(c.units)) << c.amount;
        }
    }
}

TEST(WholeKopecks, RandomAmountsAgreeWithTheExtendedRounding)
{
    std::mt19937_64 rng(3939);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> digits(0, 17);
    UnitsDraw draw(4040);
    for (int n = 0; n < 300'000; ++n) {
        // Any amount: whole kopecks exactly when Round2 leaves it as it is.
        const double any = unit(rng) * std::pow(10.0, digits(rng) - 4) * (n % 2 ? 1 : -1);
        double units = 0;
        const bool within = WithinWholeKopeckLimit(static_cast<double>(KopeckUnits(any)));
        EXPECT_EQ(WholeKopecksOf(any, units), within && Bits(Round2(any)) == Bits(any)) << any;
        // The value of whole kopecks: always, with those kopecks.
        const double u = draw.Next(50);
        // A draw of at most 50 bits stays below 2^50, so each value made from it must be accepted
        // and give back the same units, the sign of a zero included.
        ASSERT_TRUE(WholeKopecksOf(KopeckValue(u), units)) << u;
        ASSERT_EQ(Bits(units), Bits(u));
    }
}

}  // namespace
