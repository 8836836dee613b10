// The calendar's text, the user's changes over it, the years it does not cover and the
// switch, on a small calendar of one year.
#include "platform/date_value.h"
#include "workdays/calendar_files.h"
#include "workdays/working_day_move.h"

#include <gtest/gtest.h>

namespace {

int64_t Serial(int year, int month, int day) { return SerialOfValidDate(year, month, day); }

// 2025 as far as these tests need it: a holiday, a moved day off, a working Saturday, the
// president's day.
constexpr const char* Small =
    "# comment\r\n"
    "2025;year;act 1\r\n"
    "2025-05-01;holiday;law\r\n"
    "2025-05-02;dayoff;act 1\n"
    "\n"
    "2025-11-01;workday;act 1\n"
    "2025-06-25;president;decree\n";

TEST(ProductionCalendarText, ReadsYearsDaysAndNamesTheLinesItCannotRead)
{
    const CalendarText text = ParseCalendarText(std::string(Small) +
                                                "2025-02-30;holiday;no such day\n"
                                                "2025-03-03;weekend;no such kind\n"
                                                "2025-03-04;holiday\n"
                                                "20x5;year;act\n");
    ASSERT_EQ(text.Years.size(), 1u);
    EXPECT_EQ(text.Years.at(2025), "act 1");
    ASSERT_EQ(text.Days.size(), 4u);
    EXPECT_EQ(text.Days[1].Serial, Serial(2025, 5, 2));
    EXPECT_EQ(text.Days[1].Kind, DayKind::DayOff);
    EXPECT_EQ(text.Days[1].Source, "act 1");
    EXPECT_EQ(text.BadLines, (std::vector<int>{8, 9, 10, 11}));
}

TEST(ProductionCalendar, WorkingDaysOfACoveredYear)
{
    const ProductionCalendar calendar(ParseCalendarText(Small));
    const struct {
        int month, day;
        bool working;
    } cases[] = {
        {5, 1, false},   // holiday, Thursday
        {5, 2, false},   // moved day off, Friday
        {5, 3, false},   // plain Saturday
        {5, 5, true},    // plain Monday
        {11, 1, true},   // working Saturday
        {11, 2, false},  // plain Sunday
        {6, 25, true},   // the president's day does not count by default
        {6, 12, true},   // a holiday the small file leaves out: the file is the word
    };
    for (const auto& c : cases)
        EXPECT_EQ(calendar.IsWorkingDay(Serial(2025, c.month, c.day)), c.working)
            << c.day << "." << c.month;
    EXPECT_FALSE(ProductionCalendar(ParseCalendarText(Small), {}, true)
                     .IsWorkingDay(Serial(2025, 6, 25)));
}

TEST(ProductionCalendar, AYearNotCoveredKeepsTheFixedHolidaysAndThePlainWeek)
{
    const ProductionCalendar calendar(ParseCalendarText(Small));
    EXPECT_FALSE(calendar.Covers(2024));
    EXPECT_FALSE(calendar.Covers(2030));
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2030, 1, 8)));   // Tuesday, fixed holiday
    EXPECT_TRUE(calendar.IsWorkingDay(Serial(2030, 1, 9)));    // Wednesday
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2024, 6, 12)));  // Wednesday, fixed holiday
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2030, 11, 2)));  // Saturday
    EXPECT_EQ(calendar.KindOf(Serial(2030, 3, 8)), DayKind::Holiday);
    EXPECT_EQ(calendar.KindOf(Serial(2030, 3, 7)), std::nullopt);
}

TEST(ProductionCalendar, UserChangesOverrideTheShippedDaysAndPlainUndoesOne)
{
    const std::vector<CalendarChange> changes = ParseCalendarChanges(
        FormatCalendarChanges({{Serial(2025, 5, 2), std::nullopt, ""},
                               {Serial(2025, 5, 5), DayKind::DayOff, ""},
                               {Serial(2030, 5, 6), DayKind::Holiday, ""}}));
    ASSERT_EQ(changes.size(), 3u);
    const ProductionCalendar calendar(ParseCalendarText(Small), changes);
    EXPECT_TRUE(calendar.IsWorkingDay(Serial(2025, 5, 2)));
    EXPECT_EQ(calendar.KindOf(Serial(2025, 5, 2)), std::nullopt);
    EXPECT_EQ(calendar.ShippedKindOf(Serial(2025, 5, 2)), DayKind::DayOff);
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2025, 5, 5)));
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2030, 5, 6)));  // outside the covered years too
}

// The moves with no exceptional day are the weekend rule's; with them they skip the
// holidays and stop at working Saturdays, never leaving the month.
TEST(WorkingDayMove, WithinTheMonthAsTheWeekendRuleDecides)
{
    const ProductionCalendar calendar(ParseCalendarText(Small));
    const struct {
        int month, day;
        uint16_t within, back;  // payment-day move, month-end move
    } cases[] = {
        {5, 1, 5, 1},     // holiday run 1-4 May: on to Monday 5; back, none in the month
        {5, 3, 5, 3},     // Saturday in the run; back would leave the month: stays
        {5, 31, 30, 30},  // Saturday the 31st: the Friday before
        {8, 30, 29, 29},  // plain Saturday, Monday in September: the Friday before
        {8, 16, 18, 15},  // plain Saturday inside the month
        {11, 1, 1, 1},    // working Saturday stays
        {11, 2, 3, 1},    // Sunday after it: on to Monday, or back to the working Saturday
    };
    for (const auto& c : cases) {
        const int64_t first = Serial(2025, c.month, 1);
        const auto length = static_cast<uint16_t>(DaysInMonth(2025, c.month));
        const auto day = static_cast<uint16_t>(c.day);
        EXPECT_EQ(WorkingDayWithinMonth(calendar, first, day, length), c.within)
            << c.day << "." << c.month;
        EXPECT_EQ(WorkingDayBackWithinMonth(calendar, first, day), c.back)
            << c.day << "." << c.month;
    }
}

TEST(CalendarSettings, OffUnlessTurnedOnAndRoundTrips)
{
    EXPECT_EQ(ParseCalendarSettings(""), CalendarSettings{});
    EXPECT_EQ(ParseCalendarSettings("calendar=yes\n"), CalendarSettings{});
    const CalendarSettings both{true, true};
    EXPECT_EQ(ParseCalendarSettings(FormatCalendarSettings(both)), both);
    EXPECT_EQ(ParseCalendarSettings("president_days_off=on\r\ncalendar=on\r\n"), both);
}

}  // namespace
