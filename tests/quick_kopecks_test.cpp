#include "core/quick_kopecks.h"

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
TEST(QuickKopecks, LessIsTheKopeckDifferenceToTheBit)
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

// Extended quantities of kopecks of any size, half of them a few bits from a half, and
// estimates of them off by up to 2^-50 either way: where an estimate answers, it is the
// quantity's own rounding, alone and with whole kopecks added as KopeckSum adds them.
TEST(QuickKopecks, EstimatesWithinTheirErrorRoundAsTheQuantity)
{
    std::mt19937_64 rng(8484);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_real_distribution<double> error(-0x1p-50, 0x1p-50);
    std::uniform_int_distribution<int> digits(0, 12);
    std::uniform_int_distribution<int> steps(-8, 8);
    int answered = 0;
    for (int n = 0; n < 400'000; ++n) {
        const double scale = std::pow(10.0, digits(rng));
        long double q = static_cast<long double>(unit(rng)) * scale * (n % 5 ? 1 : -1);
        if (n % 2) {
            q = std::floor(q) + 0.5L;
            for (int k = steps(rng); k != 0; k += k > 0 ? -1 : 1)
                q = std::nextafter(q, k > 0 ? 1e300L : -1e300L);
        }
        const auto estimate = static_cast<double>(q * (1 + static_cast<long double>(error(rng))));
        const double units = std::floor(unit(rng) * scale * 120) * (n % 3 ? 1 : -1);
        double quick = 0;
        if (KopecksOfEstimate(estimate, quick)) {
            ++answered;
            ASSERT_EQ(Bits(WholeKopeckValue(quick)), Bits(KopeckValue(RoundExtended(q))))
                << std::hexfloat << static_cast<double>(q) << " ~ " << estimate;
        }
        if (KopeckSumOfEstimate(estimate, units, quick)) {
            ASSERT_EQ(Bits(WholeKopeckValue(quick)),
                      Bits(KopeckSum(q / 100, WholeKopeckValue(units))))
                << std::hexfloat << static_cast<double>(q) << " ~ " << estimate << " + " << units;
        }
    }
    // Away from a half an estimate vouches for the kopecks, or the quick path would be none.
    EXPECT_GT(answered, 190'000);
}

// Sums and differences of whole kopecks, of amounts that are not, and of both mixed: the
// chain's own bits whichever way they are found, a zero's sign too.
TEST(QuickKopecks, SumAndDifferenceAreTheChainsSteps)
{
    std::mt19937_64 rng(9595);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> digits(0, 12);
    auto draw = [&](int n) {
        const double scale = std::pow(10.0, digits(rng));
        const double any = unit(rng) * scale * (n % 3 ? 1 : -1);
        return n % 4 ? WholeKopeckValue(std::floor(any * 100)) : any;  // most whole kopecks
    };
    for (int n = 0; n < 300'000; ++n) {
        const double a = draw(n), b = draw(n / 2);
        ASSERT_EQ(Bits(QuickKopeckSum(a, b)), Bits(KopeckSum(a, b))) << a << " + " << b;
        ASSERT_EQ(Bits(QuickKopeckDifference(a, b)), Bits(KopeckDifference(a, b)))
            << a << " - " << b;
        ASSERT_EQ(Bits(QuickKopeckDifference(a, a)), Bits(KopeckDifference(a, a))) << a;
    }
}

}  // namespace
