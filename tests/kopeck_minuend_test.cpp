#include "core/kopeck_minuend.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

void ExpectLessIsTheKopeckDifference(double amount, double units)
{
    const KopeckMinuend minuend(amount);
    EXPECT_EQ(Bits(minuend.Less(units)), Bits(KopeckDifference(amount, WholeKopeckValue(units))))
        << std::hexfloat << amount << " - " << units;
}

// Payments of any size, and payments within a few bits of a half kopeck, where only the
// extended rounding can tell; less interest from none to more than the payment.
TEST(KopeckMinuend, LessIsTheKopeckDifferenceToTheBit)
{
    std::mt19937_64 rng(5151);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> digits(0, 11);
    std::uniform_int_distribution<int> ulps(-8, 8);
    for (int n = 0; n < 400'000; ++n) {
        const double scale = std::pow(10.0, digits(rng));
        double amount = unit(rng) * scale;
        if (n % 2) {
            const double half = (std::floor(amount * 100) + 0.5) / 100;
            amount = half;
            for (int k = ulps(rng); k != 0; k += k > 0 ? -1 : 1)
                amount = std::nextafter(amount, k > 0 ? 1e300 : -1e300);
        }
        const double units = std::floor(unit(rng) * scale * 120);
        ExpectLessIsTheKopeckDifference(amount, units);
        ExpectLessIsTheKopeckDifference(amount, std::floor(amount * 100));  // a zero's sign
        ExpectLessIsTheKopeckDifference(-amount, units);
        if (HasFailure())
            return;
    }
    for (double amount : {0.0, -0.0, 0.005, 0.015, 1e13, 0x1p50, 1e300})
        for (double units : {0.0, 1.0, -1.0, 0x1p50, 0x1p51})
            ExpectLessIsTheKopeckDifference(amount, units);
}

// Products of rate, days and debt, of any size and some made to land a few bits from a
// half kopeck; where the quick quotient answers, it is the extended arithmetic's, alone and
// summed with whole kopecks.
TEST(KopeckMinuend, QuickQuotientIsTheExtendedRoundingWhereItAnswers)
{
    std::mt19937_64 rng(8484);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> digits(0, 11);
    std::uniform_int_distribution<int> steps(-8, 8);
    int answered = 0;
    for (int n = 0; n < 400'000; ++n) {
        const double yearDays = n % 4 ? 365 : 366;
        const double scale = std::pow(10.0, digits(rng));
        long double x = static_cast<long double>(unit(rng)) * scale * 3000 * (n % 5 ? 1 : -1);
        if (n % 2) {
            x = (std::floor(x / yearDays) + 0.5L) * yearDays;
            for (int k = steps(rng); k != 0; k += k > 0 ? -1 : 1)
                x = std::nextafter(x, k > 0 ? 1e300L : -1e300L);
        }
        const double units = std::floor(unit(rng) * scale * 120) * (n % 3 ? 1 : -1);
        const double interest = Round2(x / 100 / yearDays);
        double quick = 0;
        if (QuickQuotientKopeckUnits(x, yearDays, quick)) {
            ++answered;
            ASSERT_EQ(Bits(WholeKopeckValue(quick)), Bits(interest))
                << std::hexfloat << static_cast<double>(x) << " / " << yearDays;
        }
        if (QuickQuotientKopeckSumUnits(x, yearDays, units, quick)) {
            ASSERT_EQ(Bits(WholeKopeckValue(quick)),
                      Bits(KopeckSum(x / 100 / yearDays, WholeKopeckValue(units))))
                << std::hexfloat << static_cast<double>(x) << " / " << yearDays << " + " << units;
        }
    }
    // Away from a half the estimate vouches for the kopecks, or the quick path would be none.
    EXPECT_GT(answered, 190'000);
}

}  // namespace
