#include "schedule_fixture.h"

namespace {

using LoanTermsTest = ScheduleTest;

TEST_F(LoanTermsTest, TermOverTwentyFiveCalendarYearsIsRefusedWithMessageOne)
{
    Deal d;
    d.Issue = Day(2000, 1, 2);
    d.Return = d.FirstPayment = Day(2026, 1, 1);
    d.Term = "9131";
    Type(d);
    calc.SchedDate[3][4] = 123;  // a previous schedule survives the refusal

    EXPECT_FALSE(CheckLoanTerms(*form, 1));
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[0].Text,
              "Срок кредита превышает 25 лет или даты не корректны!\r\nДата выдачи = 02.01.2000\r\n"
              "Срок кредита = 26 лет или 9131 дн.\r\nДата возврата = 01.01.2026\r\n");
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_EQ(calc.EventsEnabled, 1);
    EXPECT_EQ(calc.IssueDateChanged, 0);
    EXPECT_EQ(calc.SchedDate[3][4], 123);
    EXPECT_EQ(calc.TermYears, 26);

    // Silent, but the beep still sounds.
    EXPECT_FALSE(CheckLoanTerms(*form, 0));
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Beeps, 2);
}

TEST_F(LoanTermsTest, TwentyFiveYearsCountCalendarYears)
{
    Deal d;
    d.Issue = d.FirstPayment = Day(2000, 12, 31);
    d.Return = d.Issue + 9150;  // 2026
    Type(d);
    EXPECT_FALSE(CheckLoanTerms(*form, 0));

    d.Issue = d.FirstPayment = Day(2000, 12, 1);
    d.Return = d.Issue + 9150;  // 2025
    Type(d);
    EXPECT_TRUE(CheckLoanTerms(*form, 0));
    EXPECT_EQ(calc.TermYears, 25);
    EXPECT_EQ(calc.EventsEnabled, 0);  // left to the caller on success
}

TEST_F(LoanTermsTest, DatesOutOfOrderAreRefusedWithMessageTwo)
{
    struct Case {
        TDateTime issue, ret, first;
    } cases[] = {
        {Day(2007, 5, 10), Day(2007, 5, 10), Day(2007, 5, 10)},  // return on the issue day
        {Day(2007, 5, 10), Day(2007, 5, 1), Day(2007, 5, 10)},   // return before issue
        {Day(2007, 5, 10), Day(2007, 8, 10), Day(2007, 5, 9)},   // first before issue
        {Day(2007, 5, 10), Day(2007, 8, 10), Day(2007, 8, 11)},  // first after return
    };
    for (const auto& c : cases) {
        Deal d;
        d.Issue = c.issue, d.Return = c.ret, d.FirstPayment = c.first;
        d.Term = "92";
        Type(d);
        form->Edit3.SetText("2");
        host.Boxes.clear();
        calc.IssueDateChanged = 0;
        EXPECT_FALSE(CheckLoanTerms(*form, 1));
        ASSERT_EQ(host.Boxes.size(), 1u);
        EXPECT_EQ(host.Boxes[0].Text,
                  "Исходные данные не корректны !\r\nДата выдачи = " + DateToStr(c.issue) +
                      "\r\nСрок кредита = 92 дн.\r\nДата возврата = " + DateToStr(c.ret) +
                      "\r\nДата 1-го гашения = " + DateToStr(c.first) +
                      "\r\nОтсрочка платежа = 2 платеж(а,ей)\r\nПроцентная ставка = 16 %\r\n" +
                      DatesOutOfOrderSignature + "\r\n");
        EXPECT_EQ(calc.IssueDateChanged, 1);
        EXPECT_EQ(calc.EventsEnabled, 1);
    }
    EXPECT_EQ(host.Beeps, 4);
}

TEST_F(LoanTermsTest, FirstRepaymentMayFallOnTheIssueOrTheReturnDay)
{
    for (TDateTime first : {Day(2007, 5, 10), Day(2007, 8, 10)}) {
        Deal d;
        d.Issue = Day(2007, 5, 10), d.Return = Day(2007, 8, 10), d.FirstPayment = first;
        Type(d);
        EXPECT_TRUE(CheckLoanTerms(*form, 1));
    }
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(LoanTermsTest, SinglePaymentInTheIssueMonth)
{
    for (int year : {2007, 2008}) {
        Deal d;
        d.Amount = "100000,5";
        d.Issue = Day(year, 5, 10), d.Return = d.FirstPayment = Day(year, 5, 20);
        Type(d);
        calc.SchedDate[2][7] = 5;
        ASSERT_TRUE(CheckLoanTerms(*form, 1));
        EXPECT_EQ(calc.SchedDate[2][7], 0);  // the payment dates cleared first
        sched = ComputeSchedule(*form);
        EXPECT_EQ(DateToStr(calc.SchedDate[1][1]), DateToStr(d.Return));
        EXPECT_EQ(sched.Days[1][1], 10);
        EXPECT_EQ(sched.Principal[1][1], 100000.5);
        EXPECT_EQ(sched.Balance[1][1], 100000.5);
        // 10 * (16 * 100000.5 / 100 / days): 438.358... and 437.160...
        EXPECT_EQ(sched.Interest[1][1], year == 2008 ? 437.16 : 438.36);
        EXPECT_EQ(sched.Total[1][1], year == 2008 ? 100437.66 : 100438.86);
        EXPECT_EQ(sched.PrincipalPerPayment, 100000.5);
        EXPECT_EQ(sched.RepaymentDays, 10);
        EXPECT_EQ(calc.SchedDate[1][5], 0);
        EXPECT_EQ(calc.IssueMonth, 5);
    }
}

TEST_F(LoanTermsTest, WhichDealsArePaidInOnePeriod)
{
    struct Case {
        const char* what;
        PayMode mode;
        bool annuity, firstInIssueMonth, interestAtMonthEnd;
        TDateTime issue, ret, first;
        bool single;
    } cases[] = {
        {"annuity, return next month", PayMode::PaymentDay, true, false, false, Day(2007, 5, 10),
         Day(2007, 6, 10), Day(2007, 6, 10), true},
        {"annuity, December to January", PayMode::PaymentDay, true, false, false, Day(2007, 12, 10),
         Day(2008, 1, 10), Day(2008, 1, 10), true},
        {"annuity, return in the first repayment month", PayMode::PaymentDay, true, false, false,
         Day(2007, 5, 10), Day(2007, 7, 20), Day(2007, 7, 15), true},
        {"annuity paying in the issue month", PayMode::PaymentDay, true, true, false,
         Day(2007, 5, 10), Day(2007, 6, 10), Day(2007, 5, 10), false},
        {"month end, return next month", PayMode::MonthEnd, false, false, false, Day(2007, 5, 10),
         Day(2007, 6, 10), Day(2007, 6, 10), false},
        // Month-end interest with the return in the next month still makes two periods.
        {"interest at month end, return next month", PayMode::PaymentDay, false, false, true,
         Day(2007, 5, 10), Day(2007, 6, 10), Day(2007, 6, 10), false},
        {"payment day, return next month", PayMode::PaymentDay, false, false, false,
         Day(2007, 5, 10), Day(2007, 6, 10), Day(2007, 6, 10), false},
        {"month end, same month", PayMode::MonthEnd, false, false, false, Day(2007, 5, 10),
         Day(2007, 5, 31), Day(2007, 5, 31), true},
    };
    for (const auto& c : cases) {
        Deal d;
        d.Mode = c.mode, d.Annuity = c.annuity, d.ByDays = c.firstInIssueMonth;
        d.InterestAtMonthEnd = c.interestAtMonthEnd;
        d.Issue = c.issue, d.Return = c.ret, d.FirstPayment = c.first;
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 1)) << c.what;
        EXPECT_EQ(IsSinglePaymentDeal(ReadDealTerms(*form)), c.single) << c.what;
        sched = ComputeSchedule(*form);
        EXPECT_EQ(sched.Principal[1][1] != 0, c.single) << c.what;
        if (!c.single) {
            EXPECT_EQ(DateOf(2007, 6), DateToStr(c.ret)) << c.what;
        }
    }
}

TEST_F(LoanTermsTest, FirstScheduleMonthMovesOnForPaymentDayInterest)
{
    struct Case {
        TDateTime issue;
        bool interestAtMonthEnd;
        const char* firstScheduleDate;
    } cases[] = {
        {Day(2007, 1, 31), false, "28.02.2007"},  {Day(2008, 1, 31), false, "29.02.2008"},
        {Day(2007, 12, 15), false, "15.01.2008"}, {Day(2007, 12, 31), false, "31.01.2008"},
        {Day(2007, 1, 31), true, "31.01.2007"},
    };
    for (const auto& c : cases) {
        Deal d;
        d.Mode = PayMode::PaymentDay, d.InterestAtMonthEnd = c.interestAtMonthEnd;
        d.Issue = d.FirstPayment = c.issue;
        d.Return = c.issue + 200;
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 1));
        const std::string expected = c.firstScheduleDate;
        EXPECT_EQ(DateToStr(calc.ScheduleStart), expected);
        EXPECT_EQ(DateToStr(EncodeDate(calc.IssueYear, calc.IssueMonth, calc.IssueDay)), expected);
        EXPECT_EQ(DateToStr(EncodeDate(calc.WorkYear, calc.WorkMonth, calc.WorkDay)), expected);
        EXPECT_EQ(calc.TermYears, DecodeDate(d.Return).Year - DecodeDate(c.issue).Year);
        // Return and first repayment fields keep the picker dates.
        EXPECT_EQ(EncodeDate(calc.ReturnYear, calc.ReturnMonth, calc.ReturnDay), d.Return);
    }
}

}  // namespace
