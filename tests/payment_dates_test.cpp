#include "schedule_fixture.h"

#include <utility>

namespace {

using PaymentDatesTest = ScheduleTest;

struct DatesCase {
    const char* what;
    Deal deal;
    std::vector<std::pair<std::pair<int, int>, const char*>> dates;  // (year, month) -> date
};

Deal MonthEndDeal(TDateTime issue, TDateTime ret, bool weekendCheck)
{
    Deal d;
    d.Issue = d.FirstPayment = issue, d.Return = ret, d.WeekendCheck = weekendCheck;
    return d;
}

Deal PaymentDayDeal(TDateTime issue, TDateTime ret, const char* payDay, bool weekendCheck)
{
    Deal d = MonthEndDeal(issue, ret, weekendCheck);
    d.Mode = PayMode::PaymentDay, d.PayDay = payDay;
    return d;
}

TEST_F(PaymentDatesTest, DatesWithTheirWeekendMoves)
{
    Deal monthEndInterest = PaymentDayDeal(Day(2008, 3, 20), Day(2008, 6, 20), "10", false);
    monthEndInterest.InterestAtMonthEnd = true;
    Deal earlyIssue = monthEndInterest;
    earlyIssue.Issue = earlyIssue.FirstPayment = Day(2008, 3, 5);
    Deal annuity = PaymentDayDeal(Day(2008, 3, 15), Day(2009, 3, 15), "10", true);
    annuity.Annuity = true, annuity.FirstPayment = Day(2008, 4, 7);

    const DatesCase cases[] = {
        {"month end, weekend check",
         MonthEndDeal(Day(2008, 4, 15), Day(2008, 12, 15), true),
         {{{2008, 4}, "30.04.2008"},
          {{2008, 5}, "30.05.2008"},
          {{2008, 11}, "28.11.2008"},
          {{2008, 12}, "15.12.2008"}}},
        {"month end without the check",
         MonthEndDeal(Day(2008, 4, 15), Day(2008, 12, 15), false),
         {{{2008, 5}, "31.05.2008"}, {{2008, 11}, "30.11.2008"}}},
        {"month end, return on a Saturday after the 2nd",
         MonthEndDeal(Day(2008, 4, 15), Day(2008, 6, 14), true),
         {{{2008, 6}, "13.06.2008"}}},
        {"payment day 10, weekend check",
         PaymentDayDeal(Day(2008, 3, 20), Day(2008, 8, 20), "10", true),
         {{{2008, 3}, "none"}, {{2008, 4}, "10.04.2008"}, {{2008, 5}, "12.05.2008"}}},
        {"payment day 30, weekend at the month end",
         PaymentDayDeal(Day(2007, 5, 15), Day(2007, 12, 1), "30", true),
         {{{2007, 6}, "29.06.2007"}, {{2007, 9}, "28.09.2007"}, {{2007, 12}, "01.12.2007"}}},
        {"payment day 31",
         PaymentDayDeal(Day(2007, 12, 20), Day(2008, 6, 20), "31", false),
         {{{2008, 1}, "31.01.2008"}, {{2008, 2}, "29.02.2008"}, {{2008, 4}, "30.04.2008"}}},
        {"payment day beyond 16 bits is cut to the month, not wrapped",
         PaymentDayDeal(Day(2007, 12, 20), Day(2008, 6, 20), "65546", false),
         {{{2008, 1}, "31.01.2008"}, {{2008, 2}, "29.02.2008"}, {{2008, 4}, "30.04.2008"}}},
        {"return month pays on the return day, also a Sunday",
         PaymentDayDeal(Day(2008, 3, 20), Day(2008, 6, 15), "10", true),
         {{{2008, 5}, "12.05.2008"}, {{2008, 6}, "15.06.2008"}}},
        {"month-end interest, issue after the payment day",
         monthEndInterest,
         {{{2008, 3}, "31.03.2008"}, {{2008, 4}, "10.04.2008"}}},
        {"month-end interest, issue before the payment day",
         earlyIssue,
         {{{2008, 3}, "10.03.2008"}, {{2008, 4}, "10.04.2008"}}},
        {"annuity paying first in the second month",
         annuity,
         {{{2008, 3}, "none"}, {{2008, 4}, "07.04.2008"}, {{2008, 5}, "12.05.2008"}}},
    };
    for (const auto& c : cases) {
        Type(c.deal);
        ASSERT_TRUE(CheckLoanTerms(*form, 1)) << c.what;
        for (const auto& [month, date] : c.dates)
            EXPECT_EQ(DateOf(month.first, month.second), date)
                << c.what << ": " << month.second << "." << month.first;
    }
}

TEST_F(PaymentDatesTest, MonthEndReturnOnAWeekendFirstOrSecondStaysOnTheReturnDay)
{
    struct Case {
        TDateTime ret;
        const char* before;  // the month before
        uint16_t lastDays;
    } cases[] = {
        {Day(2008, 3, 1), "29.02.2008", 1},  // Saturday the 1st
        {Day(2008, 6, 1), "30.05.2008", 2},  // Sunday the 1st; 31 May is a Saturday
        {Day(2008, 3, 2), "29.02.2008", 2},  // Sunday the 2nd
    };
    for (const auto& c : cases) {
        Type(MonthEndDeal(Day(2008, 1, 15), c.ret, true));
        ASSERT_TRUE(CheckLoanTerms(*form, 1));
        const DateParts r = DecodeDate(c.ret);
        EXPECT_EQ(DateOf(r.Year, r.Month), DateToStr(c.ret));
        EXPECT_EQ(calc.PayDay, r.Day);
        StartSchedule(form->Calc, ReadDealTerms(*form), sched);
        EXPECT_EQ(DateToStr(Periods().end()[-2].Date), c.before);
        EXPECT_EQ(Periods().back().Days, c.lastDays);
    }
    // A Saturday the 2nd still goes to Friday the 1st.
    Type(MonthEndDeal(Day(2008, 1, 15), Day(2008, 2, 2), true));
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    EXPECT_EQ(DateOf(2008, 2), "01.02.2008");
}

TEST_F(PaymentDatesTest, FirstPaymentNeverPrecedesTheIssueDate)
{
    Deal monthEnd = MonthEndDeal(Day(2008, 5, 31), Day(2008, 9, 15), true);  // a Saturday
    Deal sunday = MonthEndDeal(Day(2008, 11, 30), Day(2009, 2, 15), true);
    Deal monthEndInterest = PaymentDayDeal(Day(2008, 5, 31), Day(2008, 9, 15), "10", true);
    monthEndInterest.InterestAtMonthEnd = true;
    Deal nearEnd = PaymentDayDeal(Day(2007, 9, 29), Day(2008, 1, 15), "30", true);
    nearEnd.InterestAtMonthEnd = true;  // 30 September 2007 is a Sunday, 28th before the issue
    for (const Deal& d : {monthEnd, sunday, monthEndInterest, nearEnd}) {
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 1));
        StartSchedule(form->Calc, ReadDealTerms(*form), sched);
        const auto periods = Periods();
        EXPECT_EQ(DateToStr(periods[0].Date), DateToStr(d.Issue));
        EXPECT_EQ(periods[0].Days, 0);
        int total = 0;
        for (const auto& p : periods)
            total += p.Days;
        EXPECT_EQ(total, Round(periods.back().Date - d.Issue));
    }
}

TEST_F(PaymentDatesTest, AnnuityFirstPaymentDayIsCutToTheMonth)
{
    Deal d = PaymentDayDeal(Day(2007, 1, 31), Day(2007, 12, 10), "10", false);
    d.Annuity = true, d.FirstPayment = Day(2007, 3, 31);
    Type(d);
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    EXPECT_EQ(DateOf(2007, 2), "28.02.2007");
    EXPECT_EQ(DateOf(2007, 3), "10.03.2007");
}

TEST_F(PaymentDatesTest, FarDatesFollowTheGregorianCalendar)
{
    Type(PaymentDayDeal(Day(2099, 12, 15), Day(2100, 6, 15), "29", false));
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    EXPECT_EQ(DateOf(2100, 2), "28.02.2100");
    Type(MonthEndDeal(Day(2099, 12, 15), Day(2100, 6, 15), true));
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    EXPECT_EQ(DateOf(2100, 2), "26.02.2100");  // 28 February 2100 is a Sunday
    EXPECT_EQ(calc.MonthDays[2], 28);          // left for the return year
}

TEST_F(PaymentDatesTest, DaysAndSharesOfThePeriods)
{
    // Month end, 15 January to 15 April 2007, first repayment in March.
    Deal d;
    d.Amount = "10000";
    d.FirstPayment = Day(2007, 3, 1);
    Type(d);
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    StartSchedule(form->Calc, ReadDealTerms(*form), sched);
    std::vector<int> days;
    for (const auto& p : Periods())
        days.push_back(p.Days);
    EXPECT_EQ(days, (std::vector<int>{16, 28, 31, 15}));  // issue day not counted
    EXPECT_EQ(sched.RepaymentCount, 2);                    // March and April
    EXPECT_EQ(sched.RepaymentDays, 46);
    EXPECT_EQ(sched.PrincipalPerPayment, 5000);
    EXPECT_EQ(sched.PrincipalPerDay, 217.39);  // 10000 / 46 = 217.391...
    EXPECT_EQ(calc.WorkMonth, 4);             // the last decoded payment date
    EXPECT_EQ(calc.WorkDay, 15);
}

TEST_F(PaymentDatesTest, PeriodsAcrossTheYearEnd)
{
    Type(MonthEndDeal(Day(2007, 12, 10), Day(2008, 2, 10), false));
    ASSERT_TRUE(CheckLoanTerms(*form, 1));
    StartSchedule(form->Calc, ReadDealTerms(*form), sched);
    EXPECT_EQ(sched.Days[1][12], 21);
    EXPECT_EQ(sched.Days[2][1], 31);
    EXPECT_EQ(sched.Days[2][2], 10);
}

}  // namespace
