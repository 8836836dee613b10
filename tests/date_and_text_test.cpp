#include "platform/convert_error.h"
#include "platform/cp1251.h"
#include "platform/date_value.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

namespace {

TEST(DateValue, SerialDaysCountFrom30December1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(1945, 1, 1), 16438);
    EXPECT_EQ(EncodeDate(2006, 11, 15), 39036);
    EXPECT_EQ(DecodeDate(39036), (DateParts{2006, 11, 15}));
    EXPECT_EQ(EncodeDate(2100, 3, 1) - EncodeDate(2100, 2, 28), 1);  // 2100 is no leap year
}

TEST(DateValue, ShortFormBothWays)
{
    const std::pair<const char*, TDateTime> cases[] = {
        {"15.11.2006", EncodeDate(2006, 11, 15)},
        {"01.01.1945", EncodeDate(1945, 1, 1)},
        {"29.02.2008", EncodeDate(2008, 2, 29)},
        {"31.12.2099", EncodeDate(2099, 12, 31)},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(DateToStr(date), text);
        EXPECT_EQ(StrToDate(text), date);
    }
    EXPECT_EQ(StrToDate("1.2.2008"), EncodeDate(2008, 2, 1));
}

TEST(DateValue, DecodingAgreesWithTheLibraryCalendarOnEveryDay)
{
    using namespace std::chrono;
    for (int serial = -800000; serial <= 3000000; ++serial) {
        const year_month_day ymd{sys_days{days{serial - 25569}}};
        const DateParts expected{static_cast<int>(ymd.year()),
                                 static_cast<int>(static_cast<unsigned>(ymd.month())),
                                 static_cast<int>(static_cast<unsigned>(ymd.day()))};
        ASSERT_EQ(DecodeDate(serial), expected) << serial;
    }
}

TEST(DateValue, EncodingAgreesWithTheLibraryCalendarOnEveryDay)
{
    using namespace std::chrono;
    for (int y = 1; y <= 9999; ++y)
        for (unsigned m = 1; m <= 12; ++m)
            for (unsigned d = 1; d <= static_cast<unsigned>(DaysInMonth(y, static_cast<int>(m)));
                 ++d) {
                const sys_days day = year(y) / month(m) / std::chrono::day(d);
                ASSERT_EQ(EncodeDate(y, static_cast<int>(m), static_cast<int>(d)),
                          day.time_since_epoch().count() + 25569)
                    << d << "." << m << "." << y;
            }
}

TEST(DateValue, ShortFormOfEveryDayReadsBackAsThatDay)
{
    for (TDateTime date = EncodeDate(1899, 12, 30); date <= EncodeDate(2199, 12, 31); ++date) {
        const std::string text = DateToStr(date);
        const DateParts parts = DecodeDate(date);
        ASSERT_EQ(text.size(), 10u);
        ASSERT_EQ(std::stoi(text.substr(0, 2)), parts.Day) << text;
        ASSERT_EQ(std::stoi(text.substr(3, 2)), parts.Month) << text;
        ASSERT_EQ(std::stoi(text.substr(6)), parts.Year) << text;
        ASSERT_EQ(StrToDate(text), date) << text;
    }
}

// The short form by pairs of digits against the library's calendar and a format string,
// over every day the pairs take (years 0 to 9999) and the years either side that they leave
// to the format string.
TEST(DateValue, ShortFormAgreesWithTheLibraryCalendarOnEveryDay)
{
    using namespace std::chrono;
    for (int serial = -800000; serial <= 3000000; ++serial) {
        const year_month_day ymd{sys_days{days{serial - 25569}}};
        char expected[32];
        std::snprintf(expected, sizeof expected, "%02u.%02u.%04d", static_cast<unsigned>(ymd.day()),
                      static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()));
        ASSERT_EQ(DateToStr(serial), expected) << serial;
    }
}

TEST(DateValue, ADateThatDoesNotExistIsAnError)
{
    for (const char* text : {"29.02.2007", "31.04.2007", "00.01.2007", "01.13.2007", "29.02.2100",
                             "99.99.9999", "", "1.1", "a.b.c", "1..2007"})
        EXPECT_THROW(StrToDate(text), EConvertError) << text;
    EXPECT_THROW(EncodeDate(2007, 2, 29), EConvertError);
    EXPECT_THROW(EncodeDate(2007, 1, 0), EConvertError);
}

TEST(Cp1251, EncodesAndDecodesRussianText)
{
    const std::string text = "Съешь же ещё этих мягких французских булок №1 «ёЁ»";
    const auto bytes = Utf8ToCp1251(text);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), Utf8Length(text));
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[0]), 0xD1);  // С
    EXPECT_EQ(Cp1251ToUtf8(*bytes), text);
    EXPECT_EQ(Utf8ToCp1251("abc"), std::string("abc"));
}

TEST(Cp1251, RefusesCharactersItCannotHold)
{
    for (const char* text : {"日本", "Zoë ✓", "emoji 😀", "ĳ"})
        EXPECT_FALSE(Utf8ToCp1251(text).has_value()) << text;
    EXPECT_FALSE(IsCp1251Char(U'€' + 1));
    EXPECT_TRUE(IsCp1251Char(U'€'));
}

TEST(Utf8, CountsAndCutsByCharacters)
{
    EXPECT_EQ(Utf8Length("Иванов"), 6u);
    EXPECT_EQ(Utf8Left("Иванов Петр", 6), "Иванов");
    EXPECT_EQ(Utf8Left("ab", 5), "ab");
}

}  // namespace
