#include "core/kopeck_tally.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

// The tally and the chain it stands for, step by step, to the bit (a zero's sign too).
// Returns whether the tally carried every step.
bool AgreesWithTheChain(const std::vector<long double>& amounts)
{
    KopeckTally tally;
    double chain = 0;
    for (size_t i = 0; i < amounts.size(); ++i) {
        const long double units = KopeckUnits(amounts[i]);
        tally.Add(units);
        chain = KopeckSum(chain, KopeckValue(units));
        if (std::isnan(chain)) {
            EXPECT_TRUE(std::isnan(tally.Total())) << "step " << i;
        } else {
            EXPECT_EQ(Bits(tally.Total()), Bits(chain)) << "step " << i << ": " << chain;
        }
    }
    return !tally.Differed();
}

TEST(KopeckTally, EndsWhereTheKopeckSumChainEnds)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<long double> amounts;
        bool carried;  // whole kopecks all the way
    } cases[] = {
        {"nothing", {}, true},
        {"kopecks", {0.01L, 0.02L, 3333.33L, 3333.34L}, true},
        {"halves of a kopeck round to even", {0.005L, 0.015L, 0.025L, -0.005L}, true},
        {"amounts that round to a negative zero", {-0.001L, -0.004L, 0.0L, -0.0L}, true},
        {"back to zero from below", {-12.5L, 12.5L, -0.001L}, true},
        {"the widest amounts of a deal", {99999999999.99L, -99999999999.99L, 1e11L}, true},
        // 2^50 kopecks, the most that add without a check, and across it both ways.
        {"across the limit of the sums", {11258999068426.23L, 0.01L, 0.01L, -0.05L}, true},
        {"across it below zero", {-11258999068426.24L, -0.01L, 0.02L, 22517998136852.48L}, true},
        // 2^53 kopecks and one more: the double that carries them has no room for it.
        {"beyond what a double holds in kopecks", {90071992547409.92L, 0.01L, 0.02L}, false},
        {"an infinite amount", {1.0L, inf, 2.0L}, true},
        {"infinities that cancel", {inf, -inf, 1.0L}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AgreesWithTheChain(c.amounts), c.carried);
    }
}

TEST(KopeckTally, RandomRunsAgreeWithTheChain)
{
    std::mt19937_64 rng(4242);
    // Amounts of every size a deal has, and some far beyond; cents and fractions of them.
    std::uniform_int_distribution<int> digits(0, 16), sign(0, 1), length(1, 400);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int run = 0; run < 3000; ++run) {
        std::vector<long double> amounts(static_cast<size_t>(length(rng)));
        for (long double& a : amounts) {
            a = unit(rng) * std::pow(10.0L, digits(rng) - 3);
            if (sign(rng))
                a = -a;
        }
        AgreesWithTheChain(amounts);
    }
}

}  // namespace
