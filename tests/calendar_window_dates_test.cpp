// The window's own date corrections with the production calendar on: the tick moves the
// issue, return and first repayment dates onto the calendar's working days as the
// calculation pays on them, and a calendar switched under a running window moves them.
#include "supervision/calendar_switch.h"
#include "support/test_paths.h"
#include "support/whole_file.h"
#include "tick_fixture.h"
#include "workdays/production_calendar.h"

#include <functional>

namespace {

std::shared_ptr<const ProductionCalendar> ShippedCalendar()
{
    static const auto calendar = std::make_shared<const ProductionCalendar>(
        ParseCalendarText(ReadBytes(SourceDir() + "/data/production_calendar.txt")));
    return calendar;
}

const DealOptions MonthEndChecked{.MonthEnd = true, .WeekendCheck = true};

std::string Term(const char* issue, const char* ret)
{
    const auto serial = [](const char* text) {
        return EncodeDate(std::stoi(text + 6), std::stoi(text + 3), std::stoi(text));
    };
    return std::to_string(static_cast<int>(serial(ret) - serial(issue)));
}

// Issue Wednesday 15.01.2025, return Wednesday 16.07.2025, first repayment 28.02.2025.
TEST(CalendarWindowDates, TheTickMovesDatesOntoTheCalendarsWorkingDays)
{
    struct Case {
        const char* name;
        bool calendar;
        std::function<void(TForm1&)> action;
        const char *issue, *ret;
    } cases[] = {
        {"issue on 1 May to the Monday after the holidays", true,
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(1, 5, 2025)); }, "05.05.2025",
         // 182 days on is Monday 3 November, a day off, then the 4th, a holiday
         "05.11.2025"},
        {"return on Friday 9 May, a holiday, to Monday", true,
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(9, 5, 2025)); }, "15.01.2025",
         "12.05.2025"},
        {"return on 31 December, a day off, back within the month", true,
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(31, 12, 2025)); }, "15.01.2025",
         "30.12.2025"},
        {"return on a working Saturday stays", true,
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(1, 11, 2025)); }, "15.01.2025",
         "01.11.2025"},
        {"calendar off: the holiday Friday stays", false,
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(9, 5, 2025)); }, "15.01.2025",
         "09.05.2025"},
        {"calendar off: the working Saturday moves as a weekend", false,
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(1, 11, 2025)); }, "15.01.2025",
         "03.11.2025"},
    };
    for (const auto& c : cases) {
        TickedForm t;
        t.f.Calc.Calendar = c.calendar ? ShippedCalendar() : nullptr;
        t.Deal(MonthEndChecked, D(15, 1, 2025), D(16, 7, 2025), D(28, 2, 2025), "182");
        c.action(t.f);
        t.Tick();
        EXPECT_EQ(TickedForm::Text(t.f.DateTimePicker1), c.issue) << c.name;
        EXPECT_EQ(TickedForm::Text(t.f.DateTimePicker2), c.ret) << c.name;
        EXPECT_EQ(t.f.Edit5.Text(), Term(c.issue, c.ret)) << c.name;
        EXPECT_TRUE(t.host.Boxes.empty()) << c.name;
    }
}

TEST(CalendarWindowDates, TheFirstRepaymentOnThePaymentDayMovesOffAHoliday)
{
    TickedForm t;
    t.f.Calc.Calendar = ShippedCalendar();
    t.Deal(DealOptions{.PaymentDay = true, .WeekendCheck = true}, D(15, 1, 2025), D(15, 1, 2026),
           D(10, 2, 2025), "365");
    t.f.Edit6.SetText("9");
    t.f.DateTimePicker3.UserSetDate(D(9, 5, 2025));
    t.Tick();
    EXPECT_EQ(TickedForm::Text(t.f.DateTimePicker3), "12.05.2025");
}

TEST(CalendarWindowDates, ACalendarSwitchedOnMovesTheDatesOnTheNextTick)
{
    TickedForm t;
    t.Deal(MonthEndChecked, D(15, 1, 2025), D(9, 5, 2025), D(28, 2, 2025), "114");
    t.Tick();
    ASSERT_EQ(TickedForm::Text(t.f.DateTimePicker2), "09.05.2025");

    SwitchCalendar(t.f, ShippedCalendar());
    t.Tick();
    EXPECT_EQ(TickedForm::Text(t.f.DateTimePicker1), "15.01.2025");
    EXPECT_EQ(TickedForm::Text(t.f.DateTimePicker2), "12.05.2025");
    EXPECT_EQ(t.f.Edit5.Text(), "117");

    // Without the weekend check the calendar moves nothing, and nothing is settled again.
    LoadOptions(t.f, DealOptions{.MonthEnd = true});
    t.f.Calc.ClearChangeFlags();
    SwitchCalendar(t.f, nullptr);
    EXPECT_EQ(t.f.Calc.IssueDateChanged, 0);
    EXPECT_EQ(t.f.Calc.Calendar, nullptr);
}

TEST(CalendarWindowDates, TheStartingDealBeginsOnAWorkingDay)
{
    // Today is 31 December 2025, a day off: the issue goes past it and the January holidays.
    ScriptedHost host;
    host.TodayValue = EncodeDate(2025, 12, 31);
    const auto form = CreateMainForm(host);
    form->Calc.Calendar = ShippedCalendar();
    form->Timer1.Tick();
    EXPECT_EQ(DateToStr(form->DateTimePicker1.Date), "12.01.2026");
    EXPECT_EQ(DateToStr(form->DateTimePicker3.Date), "27.02.2026");
}

}  // namespace
