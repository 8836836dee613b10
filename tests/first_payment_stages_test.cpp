#include "platform/convert_error.h"
#include "tick_fixture.h"

namespace {

using FirstPaymentStages = TickTest;

// Issue Monday 15.01.2007, return 16.07.2007, payment day 10, weekend check on.
TEST_F(FirstPaymentStages, TypedDeferralSettlesInTwoTicks)
{
    struct Case {
        DealOptions options;
        const char* typed;
        const char* firstAfterOne;
        const char* firstAfterTwo;
        const char* deferral;
    } cases[] = {
        {DealOptions{.MonthEnd = true, .WeekendCheck = true}, "3", "30.03.2007", "30.03.2007",
         "3"},  // 31.03 is a Saturday
        {DealOptions{.MonthEnd = true, .WeekendCheck = true}, "1", "31.01.2007", "28.02.2007",
         "2"},  // the issue month counts
        {DealOptions{.PaymentDay = true, .WeekendCheck = true}, "3", "10.04.2007", "10.04.2007",
         "3"},
        {DealOptions{.PaymentDay = true, .WeekendCheck = true}, "1", "12.02.2007", "12.02.2007",
         "1"},  // 10.02 is a Saturday
        {DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true}, "5", "12.02.2007",
         "12.02.2007", "1"},  // the annuity keeps one
    };
    for (const auto& c : cases) {
        TickedForm t;
        t.Deal(c.options, D(15, 1, 2007), D(16, 7, 2007), D(28, 2, 2007), "182");
        t.f.Edit3.SetText(c.typed);
        t.Tick();
        EXPECT_EQ(Text(t.f.DateTimePicker3), c.firstAfterOne)
            << CheckedBoxNumbers(c.options) << " " << c.typed;
        t.Tick();
        EXPECT_EQ(Text(t.f.DateTimePicker3), c.firstAfterTwo)
            << CheckedBoxNumbers(c.options) << " " << c.typed;
        EXPECT_EQ(t.f.Edit3.Text(), c.deferral) << CheckedBoxNumbers(c.options) << " " << c.typed;
        EXPECT_TRUE(t.host.Boxes.empty()) << CheckedBoxNumbers(c.options) << " " << c.typed;
    }
}

TEST_F(FirstPaymentStages, ChosenDateIsRebuiltByTheOptions)
{
    struct Case {
        const char* name;
        DealOptions options;
        const char* payDay;
        TDateTime issue, ret, chosen;
        const char* term;
        const char* first;
        const char* deferral;
    } cases[] = {
        {"month end off a Saturday", DealOptions{.MonthEnd = true, .WeekendCheck = true}, "10",
         D(15, 1, 2007), D(16, 7, 2007), D(15, 6, 2007), "182", "29.06.2007", "6"},
        {"after the return: back to it", DealOptions{.MonthEnd = true, .WeekendCheck = true}, "10",
         D(15, 1, 2007), D(16, 7, 2007), D(20, 8, 2007), "182", "16.07.2007", "7"},
        {"payment day 31 in April", DealOptions{.PaymentDay = true, .WeekendCheck = true}, "31",
         D(15, 1, 2007), D(16, 7, 2007), D(10, 4, 2007), "182", "30.04.2007", "3"},
        {"loan within one month", DealOptions{.MonthEnd = true, .WeekendCheck = true}, "10",
         D(10, 5, 2007), D(25, 5, 2007), D(20, 5, 2007), "15", "25.05.2007", "1"},
        {"annuity in the issue month, issued on its last day",
         DealOptions{.PaymentDay = true,
                     .LastDayIssueAllowed = true,
                     .ByDays = true,
                     .Annuity = true,
                     .WeekendCheck = true},
         "10", D(31, 1, 2007), D(28, 2, 2007), D(15, 2, 2007), "28", "01.02.2007", "1"},
    };
    for (const auto& c : cases) {
        TickedForm t;
        t.Deal(c.options, c.issue, c.ret, c.ret, c.term);
        t.f.Edit6.SetText(c.payDay);
        t.f.DateTimePicker3.UserSetDate(c.chosen);
        t.Tick();
        EXPECT_EQ(Text(t.f.DateTimePicker3), c.first) << c.name;
        EXPECT_EQ(t.f.Edit3.Text(), c.deferral) << c.name;
        EXPECT_TRUE(t.host.Boxes.empty()) << c.name;
    }
}

TEST_F(FirstPaymentStages, UncountedIssueMonthOfAOneMonthLoanGivesOneNextTick)
{
    Deal(DealOptions{.PaymentDay = true, .WeekendCheck = true}, D(10, 5, 2007), D(25, 5, 2007),
         D(25, 5, 2007), "15");
    f.DateTimePicker3.UserSetDate(D(20, 5, 2007));
    Tick();
    EXPECT_EQ(Text(f.DateTimePicker3), "25.05.2007");
    EXPECT_EQ(f.Edit3.Text(), "0");
    Tick();
    EXPECT_EQ(f.Edit3.Text(), "1");
}

TEST_F(FirstPaymentStages, DeferralBeyondTheReturnComesBackAsTheCountUpToIt)
{
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(28, 2, 2007), "182");
    f.Edit3.SetText("400");
    Tick();
    EXPECT_EQ(f.Edit3.Text(), "316");
    // The moved date lies past the return for one tick: the terms check says so once.
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text.rfind("Исходные данные не корректны !\r\n", 0), 0u);
    Tick(2);
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(Text(f.DateTimePicker3), "16.07.2007");
    EXPECT_EQ(f.Edit3.Text(), "7");
}

TEST_F(FirstPaymentStages, PaymentDayWithoutDigitsFailsTheConversion)
{
    Deal(DealOptions{.PaymentDay = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 7, 2007),
         D(28, 2, 2007), "182");
    f.Edit6.SetText("abc");
    f.UpDown1.OnClick();  // an arrow click asks for the first repayment date again
    EXPECT_THROW(Tick(), EConvertError);
    EXPECT_EQ(f.Calc.EventsEnabled, 0);  // the tick stays off until something sets it again
}

}  // namespace
