#include "schedule/report_fields.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>

namespace {

struct FieldCase {
    long double value;
    int width, decimals;
    const char* text;
};

// An amount that rounds to zero is not negative: no "-0.00" in any column or list line.
TEST(FixedField, ZeroHasNoMinusWhateverItWasRoundedFrom)
{
    const FieldCase cases[] = {
        {-0.0L, 12, 2, "        0.00"},
        {-0.0L, 9, 0, "        0"},
        {-0.004L, 11, 2, "       0.00"},
        // -0.005 in extended lies a hair above -0.005, so it rounds to zero.
        {-0.005L, 13, 2, "         0.00"},
        // The double -0.005 lies a hair below -0.005: a real kopeck.
        {static_cast<double>(-0.005), 14, 2, "         -0.01"},
        {-0.006L, 10, 2, "     -0.01"},
        {0.004L, 10, 2, "      0.00"},
        // Exact halves go to the even neighbour.
        {-0.5L, 4, 0, "   0"},
        {-1.5L, 4, 0, "  -2"},
        {-0.125L, 12, 2, "       -0.12"},
        {-0.375L, 12, 2, "       -0.38"},
        {-0.0L, 0, 2, "0.00"},
        {-12.3L, 12, 2, "      -12.30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedField(c.value, c.width, c.decimals), c.text)
            << static_cast<double>(c.value) << " width " << c.width;
}

TEST(FixedField, WiderNumberIsWrittenWhole)
{
    EXPECT_EQ(FixedField(12345678.90L, 10, 2), "12345678.90");
    EXPECT_EQ(FixedField(-12345678.90L, 10, 2), "-12345678.90");
}

// The exact decimal rounding of the general conversion, the field's reference.
std::string Reference(long double value, int width, int decimals)
{
    char buf[128];
    const auto end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buf, end);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-')
        text.erase(0, 1);
    return std::string(
               static_cast<size_t>(std::max<long>(0, width - static_cast<long>(text.size()))),
               ' ') +
           text;
}

TEST(FixedField, AgreesWithTheExactDecimalRoundingOnEveryKindOfValue)
{
    std::mt19937_64 rng(4242);
    std::vector<long double> values;
    for (int i = 0; i < 20000; ++i) {
        const auto kopecks =
            static_cast<int64_t>(rng() % 2'000'000'000'000'000ull) - 1'000'000'000'000'000;
        values.push_back(static_cast<double>(static_cast<long double>(kopecks) / 100));
        values.push_back(static_cast<double>(kopecks % 100'000'000) / 100.0);
        values.push_back(std::uniform_real_distribution<double>(-1e6, 1e6)(rng));
        // Exact halves of a kopeck and of a unit.
        const int64_t whole = static_cast<int64_t>(rng() % 1'000'000'000'000ull);
        values.push_back(static_cast<long double>(whole) + 0.125L * (2 * (i % 4) + 1));
        values.push_back(-(static_cast<long double>(whole) + 0.5L));
        // Extended values that no double holds.
        values.push_back(static_cast<long double>(kopecks) / 300);
    }
    for (long double edge : {0.0L, -0.0L, 9.999999999999e12L, -9.99999999999999e12L, 1e13L, -1e13L,
                             1e15L, 0.005L, -0.005L, 0.015L, 2.675L})
        values.push_back(edge);
    for (long double v : values)
        for (int decimals : {0, 2}) {
            const std::string expected = Reference(v, 12, decimals);
            ASSERT_EQ(FixedField(v, 12, decimals), expected) << static_cast<double>(v);
        }
}

// Every count of digits our own path writes, at both ends: 9 and 10, 99 and 100, ...; as
// doubles, the values that path takes.
TEST(FixedField, EveryDigitCountAgreesWithTheExactDecimalRounding)
{
    long double power = 1;
    for (int digits = 1; digits <= 15; ++digits, power *= 10)
        for (long double whole : {power - 1, power, power + 1})
            for (long double v : {whole, -whole, whole / 100, -whole / 100, whole / 100 + 0.005L,
                                  static_cast<long double>(static_cast<double>(whole / 100)),
                                  static_cast<long double>(static_cast<double>(-whole / 100))})
                for (int decimals : {0, 2})
                    for (int width : {0, 9, 17, 30})
                        EXPECT_EQ(FixedField(v, width, decimals), Reference(v, width, decimals))
                            << static_cast<double>(v) << " width " << width;
}

}  // namespace
