#include "core/calendar.h"

#include "platform/date_value.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The day-by-day walk from 1 January 1945 the routine must agree with.
std::string WalkedWeekday(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    int c = 0;
    for (uint16_t y = 1945; y <= year; ++y) {
        FillMonthDays(calc, y);
        for (uint16_t m = 1; m <= 12; ++m)
            for (uint16_t d = 1; d <= calc.MonthDays[m]; ++d) {
                c = c % 7 + 1;
                if (y == year && m == month && d == day)
                    return WeekdayNames[c];
            }
    }
    return WeekdayNames[c];
}

TEST(FillMonthDays, LeapYears)
{
    CalcState calc;
    const std::pair<uint16_t, uint16_t> cases[] = {{2000, 29}, {2001, 28}, {1948, 29},
                                                   {2008, 29}, {2100, 28}, {2400, 29}};
    for (const auto& [year, february] : cases) {
        FillMonthDays(calc, year);
        EXPECT_EQ(calc.MonthDays[2], february) << year;
        EXPECT_EQ(calc.MonthDays[1], 31);
        EXPECT_EQ(calc.MonthDays[4], 30);
        EXPECT_EQ(calc.MonthDays[12], 31);
    }
}

TEST(WeekdayName, KnownDates)
{
    CalcState calc;
    struct Case {
        uint16_t y, m, d;
        const char* name;
    } cases[] = {
        {1945, 1, 1, "Понедельник"},  {1945, 1, 7, "Воскресенье"},  {1945, 1, 8, "Понедельник"},
        {2008, 5, 31, "Суббота"},     {2008, 6, 29, "Воскресенье"}, {2006, 11, 15, "Среда"},
        {2007, 4, 31, "Понедельник"},  // April has no 31st: 31 December 2007
        {2007, 13, 1, "Понедельник"}, {2007, 2, 0, "Понедельник"},  {2100, 3, 1, "Понедельник"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayName(calc, c.y, c.m, c.d), c.name) << c.d << "." << c.m << "." << c.y;
}

TEST(WeekdayName, LeavesMonthDaysForTheRequestedYear)
{
    CalcState calc;
    FillMonthDays(calc, 2007);
    WeekdayName(calc, 2008, 3, 1);
    EXPECT_EQ(calc.MonthDays[2], 29);
    WeekdayName(calc, 2009, 2, 31);
    EXPECT_EQ(calc.MonthDays[2], 28);
}

TEST(WeekdayOfSerial, AgreesWithTheLibraryCalendarOnEveryDay)
{
    using namespace std::chrono;
    for (int serial = -700000; serial <= 3000000; ++serial) {
        const weekday expected{sys_days{days{serial - 25569}}};
        ASSERT_EQ(WeekdayOfSerial(serial), static_cast<int>(expected.iso_encoding())) << serial;
    }
}

TEST(WeekdayName, AgreesWithTheDayByDayWalk)
{
    CalcState calc, walk;
    for (uint16_t year : {1945, 1946, 1999, 2000, 2008, 2037, 2099, 2100, 2101})
        for (uint16_t month = 0; month <= 13; ++month)
            for (uint16_t day = 0; day <= 32; day += (day < 27 ? 9 : 1))
                ASSERT_EQ(WeekdayName(calc, year, month, day),
                          WalkedWeekday(walk, year, month, day))
                    << day << "." << month << "." << year;
}

}  // namespace
