#include "schedule/report_fields.h"

#include <gtest/gtest.h>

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

} // namespace
