// A line put together from its right end against the same fields appended from the left.
#include "schedule/report_bytes.h"
#include "schedule/report_fields.h"
#include "schedule/report_line.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <variant>

namespace {

struct Money {
    long double value;
    int width, decimals;
    bool extended;  // through the extended overload
};
struct Whole {
    int64_t value;
    int width;
};
struct Date {
    TDateTime date;
};
struct Text {
    const char* bytes;
};
using Field = std::variant<Money, Whole, Date, Text>;

std::string FromTheLeft(const std::vector<Field>& fields)
{
    std::string out;
    for (const Field& field : fields) {
        if (const auto* m = std::get_if<Money>(&field)) {
            if (m->extended)
                AppendFixedField(out, m->value, m->width, m->decimals);
            else
                AppendFixedField(out, static_cast<double>(m->value), m->width, m->decimals);
        } else if (const auto* w = std::get_if<Whole>(&field)) {
            AppendWholeField(out, w->value, w->width);
        } else if (const auto* d = std::get_if<Date>(&field)) {
            AppendShortDate(out, d->date);
        } else {
            out += std::get<Text>(field).bytes;
        }
    }
    return out;
}

std::string FromTheRight(const std::vector<Field>& fields)
{
    ReportLine line;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (const auto* m = std::get_if<Money>(&*it)) {
            if (m->extended)
                line.Fixed(m->value, m->width, m->decimals);
            else
                line.Fixed(static_cast<double>(m->value), m->width, m->decimals);
        } else if (const auto* w = std::get_if<Whole>(&*it)) {
            line.Whole(w->value, w->width);
        } else if (const auto* d = std::get_if<Date>(&*it)) {
            line.Date(d->date);
        } else {
            line.Text(std::get<Text>(*it).bytes);
        }
    }
    return std::string(line.View());
}

// Values of every path: plain amounts, ones wider than their field, ones past the digits of
// our own (the general conversion), extended values no double holds, zeros with a minus.
const long double Values[] = {0.0L,     -0.0L,     -0.004L,     1.5L,      -2.5L,       12.345L,
                              999.995L, -1234.56L, 12345678.9L, 1e12L,     -9.99e12L,   1e13L,
                              -3.5e15L, 1e30L,     1.0L / 3,    -2.0L / 7, 123456.785L, 1e-3L};
const int Widths[] = {0, 3, 4, 5, 9, 10, 11, 12, 13, 14, 16, 17, 30, 64};
const int64_t Wholes[] = {0,
                          1,
                          -1,
                          7,
                          300,
                          -300,
                          12345,
                          99999999,
                          -10'000'000'000'000,
                          10'000'000'000'000,
                          INT64_MAX / 3};
const TDateTime Dates[] = {2, 39036, 2958465, 2958466, -700000, 73050};
const char* const Texts[] = {" ", "; ", "=", "  1 ", "    \xC8\xF2\xEE\xE3\xEE "};

Field RandomField(std::mt19937& rng)
{
    const auto pick = [&rng](const auto& table) {
        return table[rng() % (sizeof table / sizeof table[0])];
    };
    switch (rng() % 4) {
    case 0:
        return Money{pick(Values), pick(Widths), rng() % 2 == 0 ? 2 : 0, rng() % 2 == 0};
    case 1:
        return Whole{pick(Wholes), pick(Widths)};
    case 2:
        return Date{pick(Dates)};
    default:
        return Text{pick(Texts)};
    }
}

TEST(ReportLine, ComposedFromTheRightIsWhatAppendingFromTheLeftGives)
{
    std::mt19937 rng(69);
    for (int n = 0; n < 20000; ++n) {
        std::vector<Field> fields(1 + rng() % 9);
        for (Field& field : fields)
            field = RandomField(rng);
        ASSERT_EQ(FromTheRight(fields), FromTheLeft(fields)) << n;
    }
}

TEST(ReportLine, TableRowAndSumLineAsTheReportLaysThemOut)
{
    EXPECT_EQ(FromTheRight({Whole{12, 3}, Text{" "}, Date{39036}, Text{" "}, Whole{30, 4},
                            Money{100000, 14, 2, false}, Money{8333.33L, 12, 2, false},
                            Money{1500.5L, 11, 2, false}, Money{9833.83L, 13, 2, false}}),
              " 12 15.11.2006   30     100000.00     8333.33    1500.50      9833.83");
    // A sum wider than its field pushes the rest of the line to the left.
    EXPECT_EQ(FromTheRight({Text{"Sum"}, Money{30, 9, 0, false},
                            Money{123456789012.5L, 12, 2, false}, Money{-0.001L, 6, 2, true}}),
              "Sum       30123456789012.50  0.00");
}

// Lines short and long, and plain bytes, past the room made ahead: what a string gets.
TEST(ReportBytes, HoldWhatAppendingToTheStringGives)
{
    std::mt19937 rng(1251);
    for (size_t expected : {0u, 1u, 79u, 80u, 81u, 4096u}) {
        std::string out = "head", plain = "head";
        {
            ReportBytes bytes(out, expected);
            for (int n = 0; n < 200; ++n) {
                ReportLine line;
                line.Text("\r\n");
                for (unsigned k = rng() % 12; k > 0; --k)
                    line.Fixed(static_cast<double>(rng() % 1000000) / 100, 12, 2);
                plain += line.View();
                bytes += line;
                const std::string text(rng() % 100, static_cast<char>('a' + n % 26));
                plain += text;
                bytes += text;
            }
        }
        EXPECT_EQ(out, plain) << expected;
    }
}

// Checked in every build type: a line given more than its room throws instead of writing
// before its buffer.
TEST(ReportLine, MoreThanItsRoomIsRefused)
{
    ReportLine fields;
    EXPECT_THROW(for (int n = 0; n < 64; ++n) fields.Fixed(1e30L, FieldWidthLimit, 2),
                 std::length_error);
    ReportLine text;
    EXPECT_THROW(text.Text(std::string(4096, 'x')), std::length_error);
    ReportLine blanks;
    EXPECT_THROW(blanks.Blanks(4096), std::length_error);
}

TEST(FixedField, FieldWiderThanItsRoomIsPaddedAllTheSame)
{
    EXPECT_EQ(FixedField(1.5L, 70, 2), std::string(66, ' ') + "1.50");
    const std::string wide = FixedField(1e30L, 0, 0);
    EXPECT_EQ(FixedField(1e30L, 80, 0), std::string(80 - wide.size(), ' ') + wide);
}

}  // namespace
