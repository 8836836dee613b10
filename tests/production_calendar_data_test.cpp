// The shipped production calendar against the official working-day counts: a day moved
// the wrong way, left out or typed twice changes its year's count.
#include "support/test_paths.h"
#include "platform/date_value.h"
#include "support/whole_file.h"
#include "workdays/production_calendar.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

CalendarText ShippedText()
{
    return ParseCalendarText(ReadBytes(SourceDir() + "/data/production_calendar.txt"));
}

int WorkingDays(const ProductionCalendar& calendar, int year)
{
    int count = 0;
    for (int64_t serial = SerialOfValidDate(year, 1, 1); serial <= SerialOfValidDate(year, 12, 31);
         ++serial)
        count += calendar.IsWorkingDay(serial) ? 1 : 0;
    return count;
}

TEST(ProductionCalendarData, EveryLineReadsAndTheYearsRunWithoutAGap)
{
    const CalendarText text = ShippedText();
    EXPECT_TRUE(text.BadLines.empty()) << "first bad line " << text.BadLines.front();
    ASSERT_FALSE(text.Years.empty());
    EXPECT_EQ(text.Years.begin()->first, 2013);
    int expected = 2013;
    for (const auto& [year, act] : text.Years) {
        EXPECT_EQ(year, expected++);
        EXPECT_FALSE(act.empty()) << year;
    }
    for (const CalendarDay& day : text.Days) {
        EXPECT_TRUE(text.Years.contains(DecodeDate(static_cast<TDateTime>(day.Serial)).Year))
            << DateToStr(static_cast<TDateTime>(day.Serial)) << " lies in a year not covered";
        EXPECT_FALSE(day.Source.empty());
    }
}

// A 40-hour week's working days of each year as the year's official calendar gives them.
TEST(ProductionCalendarData, WorkingDaysOfEachYearAsOfficiallyCounted)
{
    const std::pair<int, int> official[] = {
        {2013, 247}, {2014, 247}, {2015, 247}, {2016, 247}, {2017, 247},
        {2018, 247}, {2019, 247}, {2020, 248}, {2021, 247}, {2022, 247},
        {2023, 247}, {2024, 248}, {2025, 247}, {2026, 247},
    };
    const ProductionCalendar calendar(ShippedText());
    for (const auto& [year, days] : official) {
        ASSERT_TRUE(calendar.Covers(year)) << year;
        EXPECT_EQ(WorkingDays(calendar, year), days) << year;
    }
    EXPECT_EQ(calendar.Years().rbegin()->first, std::prev(std::end(official))->first)
        << "a year added to the file needs its official count here";
}

TEST(ProductionCalendarData, PresidentsDaysCountOnlyWhenTheSettingSaysSo)
{
    const CalendarText text = ShippedText();
    const ProductionCalendar byLaw(text), withDecrees(text, {}, true);
    // 30 March to 8 May, 24 June and 1 July 2020; 4 to 7 May and 1 to 3 November 2021.
    EXPECT_EQ(WorkingDays(withDecrees, 2020), 248 - 29);
    EXPECT_EQ(WorkingDays(withDecrees, 2021), 247 - 7);
    EXPECT_EQ(WorkingDays(withDecrees, 2025), WorkingDays(byLaw, 2025));
    EXPECT_TRUE(byLaw.IsWorkingDay(SerialOfValidDate(2020, 4, 15)));
    EXPECT_FALSE(withDecrees.IsWorkingDay(SerialOfValidDate(2020, 4, 15)));
}

}  // namespace
