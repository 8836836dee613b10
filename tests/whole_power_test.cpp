#include "core/whole_power.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

void ExpectPowBits(long double x, uint32_t n)
{
    EXPECT_EQ(Bits(WholePowerAsDouble(x, n)),
              Bits(static_cast<double>(std::pow(x, static_cast<long double>(n)))))
        << std::hexfloat << static_cast<double>(x) << " ^ " << n;
}

// Monthly discounts of yearly rates up to 300 %, over the counts of payments a deal has,
// and the edges: no payments, a rate of nil, bases far from 1.
TEST(WholePower, IsTheExtendedPowRoundedToADouble)
{
    std::mt19937_64 rng(7373);
    std::uniform_real_distribution<double> rate(0, 300);
    std::uniform_int_distribution<uint32_t> count(0, 420);
    for (int i = 0; i < 300'000; ++i) {
        const auto monthly = static_cast<double>(static_cast<long double>(rate(rng)) / 1200);
        ExpectPowBits(1 / (1 + static_cast<long double>(monthly)), count(rng));
        if (HasFailure())
            return;
    }
    for (long double x : {1.0L, 0.5L, 0.999L, 1e-3L, 3.0L, 1e-200L})
        for (uint32_t n : {0u, 1u, 2u, 3u, 300u, 1000u, 100000u})
            ExpectPowBits(x, n);
}

}  // namespace
