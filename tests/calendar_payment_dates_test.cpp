// Payment dates with the shipped production calendar behind the weekend check.
#include "schedule_fixture.h"
#include "schedule/report_header.h"
#include "support/test_paths.h"
#include "support/whole_file.h"
#include "workdays/calendar_text.h"
#include "workdays/production_calendar.h"

#include <algorithm>

namespace {

std::shared_ptr<const ProductionCalendar> ShippedCalendar()
{
    static const auto calendar = std::make_shared<const ProductionCalendar>(
        ParseCalendarText(ReadBytes(SourceDir() + "/data/production_calendar.txt")));
    return calendar;
}

struct CalendarPaymentDatesTest : ScheduleTest {
    CalendarPaymentDatesTest() { calc.Calendar = ShippedCalendar(); }
};

Deal PaymentDay(TDateTime issue, TDateTime ret, const char* payDay)
{
    Deal d;
    d.Issue = d.FirstPayment = issue, d.Return = ret, d.WeekendCheck = true;
    d.Mode = PayMode::PaymentDay, d.PayDay = payDay;
    return d;
}

Deal MonthEnd(TDateTime issue, TDateTime ret)
{
    Deal d;
    d.Issue = d.FirstPayment = issue, d.Return = ret, d.WeekendCheck = true;
    return d;
}

TEST_F(CalendarPaymentDatesTest, HolidaysMoveOnWorkingSaturdaysStayAndMonthsAreKept)
{
    const struct {
        const char* what;
        Deal deal;
        int year, month;
        const char* date;
    } cases[] = {
        {"1 May 2025, holiday run 1-4 May", PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "1"),
         2025, 5, "05.05.2025"},
        {"9 May 2025, a Friday holiday", PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "9"),
         2025, 5, "12.05.2025"},
        {"8 May 2025, the day off moved from 23 February",
         PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "8"), 2025, 5, "12.05.2025"},
        {"4 November 2025", PaymentDay(Day(2025, 9, 20), Day(2026, 2, 20), "4"), 2025, 11,
         "05.11.2025"},
        {"31 December 2025, a day off: the next working day is in January, so back",
         PaymentDay(Day(2025, 9, 20), Day(2026, 2, 20), "31"), 2025, 12, "30.12.2025"},
        {"1 November 2025, a working Saturday",
         PaymentDay(Day(2025, 9, 20), Day(2026, 2, 20), "1"), 2025, 11, "01.11.2025"},
        {"20 February 2016, a working Saturday",
         PaymentDay(Day(2015, 12, 25), Day(2016, 6, 25), "20"), 2016, 2, "20.02.2016"},
        {"1 January 2026, the holidays run to the 11th",
         PaymentDay(Day(2025, 9, 20), Day(2026, 3, 20), "1"), 2026, 1, "12.01.2026"},
        {"30 April 2024, month-end run 28-30 April back to the working Saturday",
         PaymentDay(Day(2024, 2, 20), Day(2024, 7, 20), "30"), 2024, 4, "27.04.2024"},
        {"month end of April 2024 likewise", MonthEnd(Day(2024, 2, 20), Day(2024, 7, 20)), 2024,
         4, "27.04.2024"},
        {"month end of December 2025", MonthEnd(Day(2025, 9, 20), Day(2026, 2, 20)), 2025, 12,
         "30.12.2025"},
        {"month end of May 2021: a Monday, no president's day counts",
         MonthEnd(Day(2021, 3, 20), Day(2021, 8, 20)), 2021, 5, "31.05.2021"},
        {"a year outside the file: 1 May 2030, fixed holiday",
         PaymentDay(Day(2030, 3, 20), Day(2030, 8, 20), "1"), 2030, 5, "02.05.2030"},
        {"a year outside the file: 4 November 2030 is a Monday holiday",
         PaymentDay(Day(2030, 9, 20), Day(2031, 2, 20), "4"), 2030, 11, "05.11.2030"},
        {"a year outside the file keeps the plain week",
         PaymentDay(Day(2030, 3, 20), Day(2030, 8, 20), "6"), 2030, 7, "08.07.2030"},
    };
    for (const auto& c : cases) {
        Type(c.deal);
        ASSERT_TRUE(CheckLoanTerms(*form, 1)) << c.what;
        EXPECT_EQ(DateOf(c.year, c.month), c.date) << c.what;
    }
}

TEST_F(CalendarPaymentDatesTest, WithTheWeekendCheckOffNoDateMoves)
{
    Deal d = PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "1");
    d.WeekendCheck = false;
    Type(d);
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    EXPECT_EQ(DateOf(2025, 5), "01.05.2025");
}

// The days of interest follow the moved dates: a period ends where its payment moved.
TEST_F(CalendarPaymentDatesTest, PeriodDaysFollowTheMovedDates)
{
    Calculate(PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "1"));
    const auto rows = Periods();
    const auto may = std::find_if(rows.begin(), rows.end(), [](const PeriodRow& r) {
        return DecodeDate(r.Date).Month == 5;
    });
    ASSERT_NE(may, rows.end());
    EXPECT_EQ(DateToStr(may->Date), "05.05.2025");
    EXPECT_EQ(may->Days, 34);  // from 1 April
    ASSERT_NE(may + 1, rows.end());
    EXPECT_EQ((may + 1)->Days, 28);  // to 2 June, 1 June being a Sunday
}

std::vector<std::string> HeaderOf(TForm1& form, CalculatedSchedule& sched)
{
    return ReportHeaderLines(form, sched);
}

TEST_F(CalendarPaymentDatesTest, HeaderStatesTheCalendarOnlyWhileItMovesTheDates)
{
    const std::string line = "Применен производственный календарь на 2013-2026 гг.";
    const auto count = [&](const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    };
    Calculate(PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "1"));
    EXPECT_EQ(count(HeaderOf(*form, sched), line), 1);

    Calculate(PaymentDay(Day(2026, 3, 20), Day(2028, 2, 20), "1"));
    EXPECT_EQ(count(HeaderOf(*form, sched),
                    line + "; за 2027-2028 гг. его нет: праздники ст. 112 ТК РФ и выходные"),
              1);

    Deal noCheck = PaymentDay(Day(2025, 3, 20), Day(2025, 8, 20), "1");
    noCheck.WeekendCheck = false;
    Calculate(noCheck);
    const auto withoutCheck = HeaderOf(*form, sched);
    calc.Calendar = nullptr;
    EXPECT_EQ(withoutCheck, HeaderOf(*form, sched));
}

}  // namespace
