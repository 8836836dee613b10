#include "platform/convert_error.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

struct FormatCase {
    long double value;
    const char* text;
};

TEST(FormatGeneral, WritesShortestCommaForm)
{
    const FormatCase cases[] = {
        {10.0L, "10"},
        {10.5L, "10,5"},
        {25000.0L / 3.0L, "8333,33333333333"},
        {8333.3L, "8333,3"},
        {0.1L + 0.2L, "0,3"},
        {0.1 + 0.2, "0,3"},  // double sum 0.30000000000000004 has 17 digits
        {123.46L, "123,46"},
        {-0.01L, "-0,01"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.00001L, "0,00001"},
        {0.000001L, "1E-6"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1.5e15L, "1,5E15"},
        {12345678901234567.0L, "1,23456789012346E16"},
        {9.999999999999999L, "10"},
        {1000.55L, "1000,55"},
        {302.0L, "302"},
        {-10000.0L, "-10000"},
        {-999999999999999.0L, "-999999999999999"},
        {-1e15L, "-1E15"},
        {123456789012345.5L, "123456789012346"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value), c.text) << static_cast<double>(c.value);
}

TEST(ReadInteger, TakesTheLeadingNumber)
{
    const std::pair<const char*, int64_t> cases[] = {
        {"300", 300},  {"  42", 42}, {"-7", -7}, {"+5", 5},
        {"12abc", 12}, {"1,5", 1},   {"", 0},    {"abc", 0},
        {"-", 0},      {" - 3", 0},  {"007", 7}, {"99999999999999999999999", INT64_MAX},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ReadInteger(text), value) << text;
}

TEST(ReadDecimal, ReadsCommaDecimalsIntoExtended)
{
    EXPECT_EQ(ReadDecimal("1000,55"), 1000.55L);
    EXPECT_EQ(ReadDecimal("16"), 16.0L);
    EXPECT_EQ(ReadDecimal(" 0,5 "), 0.5L);
    EXPECT_EQ(ReadDecimal(",5"), 0.5L);
    EXPECT_EQ(ReadDecimal("5,"), 5.0L);
    EXPECT_EQ(ReadDecimal("-2,25"), -2.25L);
    EXPECT_EQ(ReadDecimal("1E3"), 1000.0L);
    // Extended, not double: 1000,55 read as long double differs from the double 1000.55.
    EXPECT_NE(ReadDecimal("1000,55"), static_cast<long double>(1000.55));
}

// Plain digits take a short way; it must give the correctly rounded value the general
// conversion gives.
TEST(ReadDecimal, PlainDigitsReadAsTheGeneralConversionReadsThem)
{
    std::mt19937_64 rng(99);
    for (int i = 0; i < 200000; ++i) {
        const int length = 1 + static_cast<int>(rng() % 20);
        std::string digits;
        for (int k = 0; k < length; ++k)
            digits += static_cast<char>('0' + rng() % 10);
        const size_t comma = rng() % (digits.size() + 2);
        std::string text = digits, point = digits;
        if (comma <= digits.size()) {
            text.insert(comma, ",");
            point.insert(comma, ".");
        }
        if (rng() % 4 == 0) {
            text.insert(0, "-");
            point.insert(0, "-");
        }
        ASSERT_EQ(ReadDecimal(text), std::strtold(point.c_str(), nullptr)) << text;
    }
}

TEST(ReadDecimal, RefusesTextThatIsNoNumberAndNamesIt)
{
    for (const char* text : {"", "   ", "1,2,3", ",", "1.5", "abc", "1e", "--1", "12a"}) {
        try {
            ReadDecimal(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + text + "\""),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const std::pair<long double, int64_t> cases[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {0.5L, 0}, {1.5L, 2}, {2.4999L, 2}, {2.5001L, 3},
    };
    for (const auto& [x, r] : cases)
        EXPECT_EQ(Round(x), r) << static_cast<double>(x);
}

TEST(Rounding, ADoubleRoundsAsTheSameValueInExtended)
{
    std::mt19937_64 rng(77);
    std::vector<double> values = {0.5,
                                  -0.5,
                                  1.5,
                                  2.5,
                                  -2.5,
                                  0.49999999999999994,
                                  -0.0,
                                  4503599627370495.5,
                                  9007199254740993.0,
                                  -9.2e18,
                                  1e-300};
    for (int i = 0; i < 100000; ++i) {
        // Day differences, halves and everything between.
        values.push_back(static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / 2);
        values.push_back(std::uniform_real_distribution<double>(-1e12, 1e12)(rng));
    }
    for (double x : values)
        ASSERT_EQ(Round(x), Round(static_cast<long double>(x))) << x;
}

TEST(Rounding, Round2RoundsToKopecksInExtended)
{
    EXPECT_EQ(Round2(123.456L), 123.46);
    EXPECT_EQ(Round2(0.125L), 0.12);  // exactly half: to even
    EXPECT_EQ(Round2(0.135L), 0.14);  // 0.135 in extended lies just above the half
    EXPECT_EQ(Round2(1000.0L / 3.0L), 333.33);
    EXPECT_EQ(Round2(-0.0051L), -0.01);
    EXPECT_EQ(Round2(ReadDecimal("1000,55")), 1000.55);
}

}  // namespace
