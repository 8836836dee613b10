#include "tick_fixture.h"

#include <functional>

namespace {

using DateStages = TickTest;

// Issue Monday 15.01.2007, return Monday 16.07.2007 (182 days), first repayment
// 28.02.2007; then one user action and one tick.
TEST_F(DateStages, IssueTermAndReturnFollowEachOther)
{
    struct Case {
        const char* name;
        DealOptions options;
        const char* term;
        std::function<void(TForm1&)> action;
        const char *issue, *ret, *termAfter;
    } cases[] = {
        {"last day moves on", DealOptions{.MonthEnd = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(31, 1, 2007)); }, "01.02.2007",
         "02.08.2007", "182"},
        {"last day, a Saturday, to the first working day",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(31, 3, 2007)); }, "02.04.2007",
         "01.10.2007", "182"},
        {"last day allowed stays",
         DealOptions{.MonthEnd = true, .LastDayIssueAllowed = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(31, 1, 2007)); }, "31.01.2007",
         "01.08.2007", "182"},
        {"Saturday to Monday in the next month",
         DealOptions{.MonthEnd = true, .LastDayIssueAllowed = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(30, 6, 2007)); }, "02.07.2007",
         "31.12.2007", "182"},
        {"Saturday before a Monday month end to Tuesday the 1st",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(28, 4, 2007)); }, "01.05.2007",
         "30.10.2007", "182"},
        {"Sunday before a Monday month end to Tuesday the 1st",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker1.UserSetDate(D(29, 4, 2007)); }, "01.05.2007",
         "30.10.2007", "182"},
        {"return on a Saturday at the month end to Friday",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(30, 6, 2007)); }, "15.01.2007",
         "29.06.2007", "165"},
        {"return on a Saturday mid-month to Monday",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(16, 6, 2007)); }, "15.01.2007",
         "18.06.2007", "154"},
        {"return on a Sunday at the month end to Friday",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(30, 9, 2007)); }, "15.01.2007",
         "28.09.2007", "256"},
        {"return on a weekend kept without the check", DealOptions{.MonthEnd = true}, "182",
         [](TForm1& f) { f.DateTimePicker2.UserSetDate(D(30, 6, 2007)); }, "15.01.2007",
         "30.06.2007", "166"},
        {"typed term ending on a Saturday month end",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "182",
         [](TForm1& f) { f.Edit5.SetText("166"); }, "15.01.2007", "29.06.2007", "165"},
        {"issue change moves the return forward",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "166",
         [](TForm1& f) { f.DateTimePicker1.Raise(TDateTimePicker::Activity::Enter); }, "15.01.2007",
         "02.07.2007", "168"},
        {"tabbing through the issue date rebuilds the return",
         DealOptions{.MonthEnd = true, .WeekendCheck = true}, "100",
         [](TForm1& f) { f.DateTimePicker1.Raise(TDateTimePicker::Activity::Exit); }, "15.01.2007",
         "25.04.2007", "100"},
    };
    for (const auto& c : cases) {
        TickedForm t;
        t.Deal(c.options, D(15, 1, 2007), D(16, 7, 2007), D(28, 2, 2007), c.term);
        c.action(t.f);
        t.Tick();
        EXPECT_EQ(Text(t.f.DateTimePicker1), c.issue) << c.name;
        EXPECT_EQ(Text(t.f.DateTimePicker2), c.ret) << c.name;
        EXPECT_EQ(t.f.Edit5.Text(), c.termAfter) << c.name;
        EXPECT_TRUE(t.host.Boxes.empty()) << c.name;
        EXPECT_EQ(t.f.Calc.IssueDateChanged + t.f.Calc.TermChanged + t.f.Calc.ReturnDateChanged, 0)
            << c.name;
    }
}

TEST_F(DateStages, LongestTermOnASaturdayBacksOffToTheFridayBefore)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(5, 1, 2007), D(5, 7, 2007),
         D(28, 2, 2007), "181");
    f.Edit5.SetText("9150");  // 05.01.2007 + 9150 = Saturday 24.01.2032
    Tick();
    EXPECT_EQ(Text(f.DateTimePicker2), "23.01.2032");
    EXPECT_EQ(f.Edit5.Text(), "9149");
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(DateStages, ReturnBeyondTheLimitIsReportedOnceAndCut)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(28, 2, 2007), "182");
    f.DateTimePicker2.UserSetDate(D(15, 1, 2035));
    Tick(3);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Text, "Срок кредита превышает 25 лет !\r\nДата выдачи = 15.01.2007\r\n"
                                  "Предполагаемая дата возврата = 15.01.2035");
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_EQ(Text(f.DateTimePicker2), "03.02.2032");  // issue + 9150, a Tuesday
    EXPECT_EQ(f.Edit5.Text(), "9150");
}

TEST_F(DateStages, TickWaitsWhileItsBoxIsOpen)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(28, 2, 2007), "182");
    int ticksThatActed = 0;
    host.WhileBoxOpen = [&] {
        const std::string before = f.Label12.Caption;
        f.Label12.Caption = "";
        f.Timer1.Tick();
        ticksThatActed += f.Label12.Caption.empty() ? 0 : 1;
        f.Label12.Caption = before;
    };
    f.DateTimePicker2.UserSetDate(D(15, 1, 2035));
    Tick();
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(ticksThatActed, 0);
    EXPECT_EQ(f.Calc.EventsEnabled, 1);
}

TEST_F(DateStages, ReturnBeforeTheFirstRepaymentPullsItBack)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(29, 6, 2007), "182");
    f.DateTimePicker2.UserSetDate(D(18, 4, 2007));  // a Wednesday
    Tick();
    EXPECT_LE(f.DateTimePicker3.Date, f.DateTimePicker2.Date);
    // Now in the return month: month-end mode pays on the return date itself.
    EXPECT_EQ(Text(f.DateTimePicker3), "18.04.2007");
    EXPECT_EQ(f.Edit3.Text(), "4");
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(DateStages, ChangesTheTickMakesSetNoFlags)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(28, 2, 2007), "182");
    f.Edit5.SetText("166");
    Tick();
    ASSERT_EQ(f.Edit5.Text(), "165");
    EXPECT_EQ(f.Calc.TermChanged, 0);
    EXPECT_EQ(f.Calc.DeferralChanged, 0);
}

}  // namespace
