/*
 * Checks the date routines that keep their working values in a CalcState: splitting a date,
 * building one through text, and moving weekend dates to a weekday. Each test makes its own state,
 * so none relies on another's leftovers.
 */
#include "core/calendar.h"
#include "core/weekend_shift.h"
#include "core/work_date.h"
#include "platform/convert_error.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkDate, ReadingFillsTheWorkDateAndItsYearsMonths)
{
    // The month table starts out for 2007, where February has 28 days, so the 29 below shows that
    // reading a 2008 date refilled it.
    CalcState calc;
    FillMonthDays(calc, 2007);
    ReadIntoWorkDate(calc, EncodeDate(2008, 2, 29));
    EXPECT_EQ(calc.WorkYear, 2008);
    EXPECT_EQ(calc.WorkMonth, 2);
    EXPECT_EQ(calc.WorkDay, 29);
    EXPECT_EQ(WorkMonthLength(calc), 29);
    EXPECT_FALSE(WorkDateIsSaturday(calc) || WorkDateIsSunday(calc));  // a Friday
}

TEST(WorkDate, BuildsADateThroughItsText)
{
    CalcState calc;
    EXPECT_EQ(BuildDate(calc, 31, 1, 2009), EncodeDate(2009, 1, 31));
    EXPECT_EQ(calc.WorkText, "31.1.2009");
    EXPECT_THROW(BuildDate(calc, 30, 2, 2008), EConvertError);
}

TEST(WeekendShift, SaturdayAndSundayOfOneReading)
{
    CalcState calc;
    struct Case {
        TDateTime date;
        TDateTime forward, back;
    } cases[] = {
        {EncodeDate(2008, 5, 10), EncodeDate(2008, 5, 12), EncodeDate(2008, 5, 9)},   // Saturday
        {EncodeDate(2008, 5, 11), EncodeDate(2008, 5, 12), EncodeDate(2008, 5, 9)},   // Sunday
        {EncodeDate(2008, 5, 14), EncodeDate(2008, 5, 14), EncodeDate(2008, 5, 14)},  // Wednesday
        {EncodeDate(2008, 5, 31), EncodeDate(2008, 6, 2), EncodeDate(2008, 5, 30)},   // month end
    };
    // One calc serves every case, so a shift must not depend on what the previous call left;
    // Saturday 31 May goes forward two days into June, back one to the 30th.
    for (const auto& c : cases) {
        EXPECT_EQ(DateToStr(ShiftWeekendForward(calc, c.date)), DateToStr(c.forward));
        EXPECT_EQ(DateToStr(ShiftWeekendBack(calc, c.date)), DateToStr(c.back));
    }
}

}  // namespace
