// The schedule after early repayments and rate changes, checked against figures worked out
// by hand in the comments.
#include "schedule_fixture.h"

#include "events/event_schedule.h"
#include "schedule/report_rows.h"

namespace {

struct EventScheduleTest : ScheduleTest {
    EventScheduleOutcome Outcome(const std::vector<DealEvent>& events)
    {
        return ScheduleAfterEvents(ReadDealTerms(*form), sched, events);
    }

    EventSchedule After(const std::vector<DealEvent>& events)
    {
        const EventScheduleOutcome outcome = Outcome(events);
        EXPECT_TRUE(outcome.Schedule) << outcome.Refusal;
        return outcome.Schedule.value_or(EventSchedule{});
    }

    static DealEvent Repay(TDateTime date, long double amount, RepaymentChoice choice)
    {
        return {date, EventKind::PartialRepayment, amount, 0, choice};
    }
    static DealEvent NewRate(TDateTime date, long double rate)
    {
        return {date, EventKind::RateChange, 0, rate, RepaymentChoice::ShorterTerm};
    }
    static DealEvent RepayAll(TDateTime date)
    {
        return {date, EventKind::FullRepayment, 0, 0, RepaymentChoice::ShorterTerm};
    }
};

// A row as "date principal interest total", an event's own row marked with a star.
std::vector<std::string> Rows(const EventSchedule& s)
{
    std::vector<std::string> rows;
    for (const EventRow& r : s.Rows)
        rows.push_back((r.Event >= 0 ? "*" : "") + DateToStr(r.Date) + " " +
                       FormatGeneral(r.Principal) + " " + FormatGeneral(r.Interest) + " " +
                       FormatGeneral(r.Total));
    return rows;
}

// 120 000 for 12 months at 12 %, annuity on the 15th: 10 661.85 a month. After the fourth
// payment 81 581.10 is owed; 20 000 more on that day leaves 61 581.10.
Deal TwelveMonthAnnuity()
{
    Deal d;
    d.Amount = "120000", d.Rate = "12", d.Annuity = true, d.Mode = PayMode::PaymentDay;
    d.PayDay = "15";
    d.Issue = Day(2007, 1, 15), d.Return = Day(2008, 1, 15), d.FirstPayment = Day(2007, 2, 15);
    return d;
}

TEST_F(EventScheduleTest, AnnuityRepaidInMonthFourShortensTheTermOrLowersThePayment)
{
    Calculate(TwelveMonthAnnuity());
    const DealEvent shorter = Repay(Day(2007, 5, 15), 20000, RepaymentChoice::ShorterTerm);
    const EventSchedule s = After({shorter});
    // The payment stays; the tenth takes what is left: 10 336.21 and 1 % of it.
    ASSERT_EQ(s.Rows.size(), 11u);
    EXPECT_EQ(Rows(s)[3], "15.05.2007 9748,55 913,3 10661,85");
    EXPECT_EQ(Rows(s)[4], "*15.05.2007 20000 0 20000");
    EXPECT_EQ(Rows(s)[5], "15.06.2007 10046,04 615,81 10661,85");
    EXPECT_EQ(Rows(s).back(), "15.11.2007 10336,21 103,36 10439,57");
    EXPECT_EQ(s.RegularPayments, 10);
    EXPECT_EQ(s.TotalPrincipal, 120000);

    // 61 581.10 * 0.01 / (1 - 1.01^-8) = 8 048.05 over the eight payments left.
    const EventSchedule lower =
        After({Repay(Day(2007, 5, 15), 20000, RepaymentChoice::LowerPayment)});
    ASSERT_EQ(lower.Rows.size(), 13u);
    EXPECT_EQ(Rows(lower)[5], "15.06.2007 7432,24 615,81 8048,05");
    EXPECT_EQ(Rows(lower).back(), "15.01.2008 7968,38 79,68 8048,06");
    EXPECT_EQ(lower.RegularPayments, 12);
    EXPECT_EQ(lower.TotalPrincipal, 120000);
    EXPECT_LT(s.TotalInterest, lower.TotalInterest);
}

// 90 000 over 90 days at 12 %, principal by days (1 000 a day), payments on the 15th;
// 30 000 repaid on 1 March, between the payments of February and March.
TEST_F(EventScheduleTest, EvenSplitByDaysWithARepaymentBetweenTwoPayments)
{
    Deal d;
    d.Amount = "90000", d.Rate = "12", d.ByDays = true, d.Mode = PayMode::PaymentDay;
    d.PayDay = "15";
    d.Issue = Day(2007, 1, 15), d.Return = Day(2007, 4, 15), d.FirstPayment = Day(2007, 2, 15);
    Calculate(d);
    // March's 28 days: 14 on 59 000 and 14 on 29 000, 12 % over 365 days: 405.04.
    const std::vector<std::string> shorter = {
        "15.02.2007 31000 917,26 31917,26", "*01.03.2007 30000 0 30000",
        "15.03.2007 28000 405,04 28405,04", "15.04.2007 1000 10,19 1010,19"};
    EXPECT_EQ(Rows(After({Repay(Day(2007, 3, 1), 30000, RepaymentChoice::ShorterTerm)})), shorter);
    // 29 000 over the 59 days left: 491.53 a day, 28 days of it in March.
    const std::vector<std::string> lower = {
        "15.02.2007 31000 917,26 31917,26", "*01.03.2007 30000 0 30000",
        "15.03.2007 13762,84 405,04 14167,88", "15.04.2007 15237,16 155,29 15392,45"};
    EXPECT_EQ(Rows(After({Repay(Day(2007, 3, 1), 30000, RepaymentChoice::LowerPayment)})), lower);
}

// 60 000 in six payments of 10 000 from 10 February 2008 at 10 %; 20 % from 25 March.
TEST_F(EventScheduleTest, RateChangeMidYearInALeapYear)
{
    Deal d;
    d.Amount = "60000", d.Rate = "10", d.Mode = PayMode::PaymentDay, d.PayDay = "10";
    d.Issue = Day(2008, 1, 10), d.Return = Day(2008, 7, 10), d.FirstPayment = Day(2008, 2, 10);
    Calculate(d);
    const EventSchedule s = After({NewRate(Day(2008, 3, 25), 20)});
    const std::vector<std::string> rows = Rows(s);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "10.03.2008 10000 396,17 10396,17");  // before the change, as it was
    // April's 31 days on 40 000: 15 at 10 % and 16 at 20 %, over 366 days: 513.66.
    EXPECT_EQ(rows[2], "10.04.2008 10000 513,66 10513,66");
    EXPECT_EQ(rows[3], "10.05.2008 10000 491,8 10491,8");  // 20 % * 30 * 30 000 / 366
}

TEST_F(EventScheduleTest, FullRepaymentTheDayAfterIssuePaysOneDaysInterest)
{
    Deal d;
    d.Amount = "60000", d.Rate = "10", d.Mode = PayMode::PaymentDay, d.PayDay = "10";
    d.Issue = Day(2008, 1, 10), d.Return = Day(2008, 7, 10), d.FirstPayment = Day(2008, 2, 10);
    Calculate(d);
    // 10 % * 60 000 / 366 for one day.
    const std::vector<std::string> rows = {"*11.01.2008 60000 16,39 60016,39"};
    EXPECT_EQ(Rows(After({RepayAll(Day(2008, 1, 11))})), rows);
    const PayoffOutcome payoff = PayoffOn(Day(2008, 1, 11), ReadDealTerms(*form), sched, {});
    ASSERT_TRUE(payoff.Amount) << payoff.Refusal;
    EXPECT_EQ(payoff.Amount->Total, 60016.39);
}

// With interest at each month's end, the rest of a month is charged with its payment: a
// repayment after the March payment counts from April on.
TEST_F(EventScheduleTest, MonthEndInterestCountsARepaymentFromTheNextMonth)
{
    Deal d;
    d.Amount = "60000", d.Rate = "10", d.Mode = PayMode::PaymentDay, d.PayDay = "10";
    d.InterestAtMonthEnd = true;
    d.Issue = Day(2008, 1, 10), d.Return = Day(2008, 7, 10), d.FirstPayment = Day(2008, 2, 10);
    Calculate(d);
    const EventSchedule s = After({Repay(Day(2008, 3, 25), 10000, RepaymentChoice::LowerPayment)});
    const std::vector<std::string> rows = Rows(s);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[2], "10.03.2008 10000 366,12 10366,12");
    // April: 10 days on 30 000 (81.97) and 20 on the 22 500 the payment leaves (122.95...).
    EXPECT_EQ(rows[4], "10.04.2008 7500 204,92 7704,92");
}

TEST_F(EventScheduleTest, ARepaymentOfTheWholeDebtEndsTheScheduleWithThePeriodsInterest)
{
    Calculate(TwelveMonthAnnuity());
    // After the second payment 100 981.68 is owed; repaid whole on 1 April, the April
    // payment is the interest of its 17 days on it: 1 % * 17 / 31 of it.
    const EventSchedule s =
        After({Repay(Day(2007, 4, 1), 100981.68, RepaymentChoice::ShorterTerm)});
    const std::vector<std::string> rows = Rows(s);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], "*01.04.2007 100981,68 0 100981,68");
    EXPECT_EQ(rows[3], "15.04.2007 0 553,77 553,77");
    EXPECT_EQ(s.TotalPrincipal, 120000);
}

TEST_F(EventScheduleTest, EventsOutsideTheDealOrBeyondTheDebtAreRefused)
{
    Calculate(TwelveMonthAnnuity());
    struct Case {
        const char* what;
        DealEvent event;
        const char* refusal;
    } cases[] = {
        {"before the issue", Repay(Day(2007, 1, 1), 100, RepaymentChoice::ShorterTerm),
         "Событие 01.01.2007: дата не позже даты выдачи кредита 15.01.2007"},
        {"on the issue day", NewRate(Day(2007, 1, 15), 10),
         "Событие 15.01.2007: дата не позже даты выдачи кредита 15.01.2007"},
        {"after the return", RepayAll(Day(2008, 1, 16)),
         "Событие 16.01.2008: дата позже даты возврата кредита 15.01.2008"},
        {"a zero amount", Repay(Day(2007, 3, 1), 0, RepaymentChoice::LowerPayment),
         "Событие 01.03.2007: сумма досрочного погашения должна быть больше нуля"},
        {"more than the debt", Repay(Day(2007, 3, 1), 110538.16, RepaymentChoice::LowerPayment),
         "Событие 01.03.2007: сумма досрочного погашения 110538,16 больше остатка долга "
         "110538,15"},
        {"a negative rate", NewRate(Day(2007, 3, 1), -1),
         "Событие 01.03.2007: ставка должна быть от 0 до 1000 % годовых"},
    };
    for (const Case& c : cases) {
        const EventScheduleOutcome outcome = Outcome({c.event});
        EXPECT_FALSE(outcome.Schedule) << c.what;
        EXPECT_EQ(outcome.Refusal, c.refusal) << c.what;
    }
    const EventScheduleOutcome after =
        Outcome({RepayAll(Day(2007, 3, 1)), NewRate(Day(2007, 4, 1), 5)});
    EXPECT_EQ(after.Refusal, "Событие 01.04.2007: кредит к этой дате уже погашен");
}

// The rules the events bring must be the schedule's own: a change to the same rate the day
// after the issue recomputes every row, and nothing may move (the interest split in two
// stretches at most a kopeck).
TEST_F(EventScheduleTest, ASameRateChangeKeepsEveryGeneratedSchedule)
{
    DealGenerator generator(2412);
    int compared = 0;
    for (int n = 0; n < 300; ++n) {
        const GeneratedDeal g = generator.Next();
        if (g.deal.HandEntered || g.deal.Annuity)
            continue;
        SCOPED_TRACE(g.text);
        Type(g.deal);
        if (!CheckLoanTerms(*form, 0))
            continue;
        sched = ComputeSchedule(*form);
        const DealTerms terms = ReadDealTerms(*form);
        const std::vector<PaymentRow> plain = ReportPaymentRows(sched, terms);
        const auto outcome =
            ScheduleAfterEvents(terms, sched, {NewRate(terms.Dates.Issue + 1, terms.Rate.Value())});
        ASSERT_TRUE(outcome.Schedule) << outcome.Refusal;
        const std::vector<EventRow>& rows = outcome.Schedule->Rows;
        ASSERT_EQ(rows.size(), plain.size());
        for (size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(rows[k].Date, plain[k].Date) << k;
            EXPECT_EQ(rows[k].Principal, plain[k].Principal) << k;
            EXPECT_NEAR(rows[k].Interest, plain[k].Interest, 0.0100001) << k;
        }
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST_F(EventScheduleTest, AHandEnteredScheduleTakesNoEvents)
{
    Deal d = TwelveMonthAnnuity();
    d.Annuity = false;
    d.HandEntered = true;
    Type(d);
    ASSERT_TRUE(CheckLoanTerms(*form, 0));
    const EventScheduleOutcome outcome =
        ScheduleAfterEvents(ReadDealTerms(*form), sched, {NewRate(Day(2007, 3, 1), 5)});
    EXPECT_FALSE(outcome.Schedule);
    EXPECT_FALSE(outcome.Refusal.empty());
}

}  // namespace
