#include "cost/deal_summary.h"
#include "cost/full_cost_rate.h"
#include "schedule_fixture.h"

#include <cmath>
#include <random>

namespace {

// Days as a fraction of a base period of 365 / 12 days.
long double DaysOfMonth(int days) { return days * 12.0L / 365; }

TEST(MonthsFromIssue, WholeCalendarMonthsThenDaysOfTheRest)
{
    struct Case {
        TDateTime Issue, Flow;
        BasePeriodOffset Expected;
    };
    const Case cases[] = {
        {Day(2007, 1, 15), Day(2007, 1, 15), {0, 0}},
        {Day(2007, 1, 15), Day(2007, 2, 15), {1, 0}},
        {Day(2007, 1, 15), Day(2007, 2, 19), {1, DaysOfMonth(4)}},
        {Day(2007, 1, 15), Day(2007, 2, 14), {0, DaysOfMonth(30)}},
        {Day(2007, 1, 15), Day(2008, 1, 15), {12, 0}},
        // The month after 31 January ends on the last day of February; the one after
        // that on 31 March again, counted from the issue, not from February.
        {Day(2007, 1, 31), Day(2007, 2, 28), {1, 0}},
        {Day(2007, 1, 31), Day(2007, 2, 27), {0, DaysOfMonth(27)}},
        {Day(2007, 1, 31), Day(2007, 3, 30), {1, DaysOfMonth(30)}},
        {Day(2007, 1, 31), Day(2007, 3, 31), {2, 0}},
        {Day(2008, 1, 31), Day(2008, 2, 29), {1, 0}},
        {Day(2007, 12, 20), Day(2008, 1, 21), {1, DaysOfMonth(1)}},
    };
    for (const Case& c : cases) {
        const BasePeriodOffset got = MonthsFromIssue(c.Issue, c.Flow);
        EXPECT_EQ(got.Whole, c.Expected.Whole) << DateToStr(c.Flow);
        EXPECT_NEAR(static_cast<double>(got.Fraction), static_cast<double>(c.Expected.Fraction),
                    1e-15)
            << DateToStr(c.Flow);
    }
}

TEST(FullCostPercent, HandCheckedFlows)
{
    const TDateTime issue = Day(2007, 1, 15);
    struct Case {
        const char* Name;
        std::vector<CashFlow> Flows;
        long double Expected;  // rounded to three decimals
    };
    const Case cases[] = {
        // 1 % for one whole month: i = 0.01, 12 base periods a year.
        {"one month at 1 %", {{issue, -1000}, {Day(2007, 2, 15), 1010}}, 12.000L},
        // Commission of 10 on the issue day: the borrower nets 990 and pays 1010 a month
        // later, i = 1010 / 990 - 1 = 0.0202020..., 1200 i = 24.2424...
        {"commission", {{issue, -1000}, {issue, 10}, {Day(2007, 2, 15), 1010}}, 24.242L},
        // Four days past the month, e = 4 / (365 / 12) = 48 / 365: (1 + e i)(1 + i) = 1.01,
        // e i^2 + (1 + e) i - 0.01 = 0, i = 0.0088287..., 1200 i = 10.5944...
        {"month and four days", {{issue, -1000}, {Day(2007, 2, 19), 1010}}, 10.594L},
        {"nothing more paid back", {{issue, -1000}, {Day(2007, 2, 15), 1000}}, 0.000L},
        // Less paid back than lent: a negative rate, 1200 * (990 / 1000 - 1) = -12.
        {"loss", {{issue, -1000}, {Day(2007, 2, 15), 990}}, -12.000L},
    };
    for (const Case& c : cases) {
        const auto percent = FullCostPercent(c.Flows, issue);
        ASSERT_TRUE(percent) << c.Name;
        EXPECT_EQ(RoundFullCostPercent(*percent), c.Expected) << c.Name;
    }
}

// The root found by halving the bracket alone, the plainest way, from the same bracket the
// program starts with.
long double RootByHalving(const std::vector<CashFlow>& flows, TDateTime issue)
{
    const auto value = [&](long double i) {
        long double sum = 0;
        for (const CashFlow& f : flows) {
            const BasePeriodOffset at = MonthsFromIssue(issue, f.Date);
            sum += f.Amount / ((1 + at.Fraction * i) * std::pow(1 + i, at.Whole));
        }
        return sum;
    };
    long double low = 0, high = 1;
    while (value(high) > 0) {
        low = high;
        high *= 2;
    }
    for (;;) {
        const long double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high)
            return (low + (high - low) / 2) * 1200;
        (value(middle) > 0 ? low : high) = middle;
    }
}

TEST(FullCostPercent, NarrowingFasterFindsTheRootHalvingFinds)
{
    // Loans from a week to thirty years, monthly payments with a random part, a commission.
    std::mt19937 random(2026);
    for (int deal = 0; deal < 150; ++deal) {
        const TDateTime issue = Day(2007, 1, 1) + random() % 3000;
        const int months = 1 + static_cast<int>(random() % 360);
        const long double amount = 1000 + random() % 10000000;
        std::vector<CashFlow> flows{{issue, -amount}, {issue, amount * (random() % 5) / 100}};
        const long double monthly = amount / months * (1 + (random() % 300) / 1000.0L);
        for (int m = 1; m <= months; ++m)
            flows.push_back({issue + std::floor(m * 30.4) + static_cast<double>(random() % 5),
                             monthly * (0.9L + (random() % 200) / 1000.0L)});
        const auto found = FullCostPercent(flows, issue);
        ASSERT_TRUE(found) << deal;
        const long double halving = RootByHalving(flows, issue);
        EXPECT_NEAR(static_cast<double>(*found), static_cast<double>(halving),
                    1e-12 * std::fabs(static_cast<double>(halving)))
            << deal;
        EXPECT_EQ(RoundFullCostPercent(*found), RoundFullCostPercent(halving)) << deal;
    }
}

TEST(FullCostPercent, NoRateWithoutMoneyBothWays)
{
    const TDateTime issue = Day(2007, 1, 15);
    EXPECT_FALSE(FullCostPercent({{issue, -1000}}, issue));
    EXPECT_FALSE(FullCostPercent({{Day(2007, 2, 15), 1010}}, issue));
    // A commission as large as the loan leaves the borrower nothing in hand, so no rate
    // turns the later payment into it.
    EXPECT_FALSE(FullCostPercent({{issue, -1000}, {issue, 1000}, {Day(2007, 2, 15), 50}}, issue));
}

struct DealFullCostTest : ScheduleTest {};

// 120 000 issued on Wednesday 10.01.2007, an annuity of twelve payments on the 10th from
// February, as the program calculates it; the expected figures worked out by hand from the
// schedule's own flows (solved to 50 digits):
//  * at 12 %: 10 661.85 on the 10th of each month February to December and 10 661.91 on
//    10.01.2008, all whole months (e = 0); sum P_k / (1 + i)^k = 120 000 gives
//    i = 0.0100000001329, 12.0000016 % a year, 12.000; in money the interest, 7 942.26;
//  * at 0 %: twelve payments of 10 000, nothing more than the loan: 0.000;
//  * with 1 200 of commission on the issue day the borrower nets 118 800 for the same
//    payments: i = 0.011594280016, 13.9131360 %, 13.913; in money 7 942.26 + 1 200;
//  * with the weekend check the payments due on Saturday 10.02, Saturday 10.03, Sunday
//    10.06 and Saturday 10.11.2007 move to 12.02, 12.03, 11.06 and 12.11: the same amounts,
//    2, 2, 1 and 2 days (e = 24/365, 24/365, 12/365, 24/365) past their whole months. Paid
//    later, the same money costs less: 11.9629532 %, 11.963.
TEST_F(DealFullCostTest, HandCheckedDeals)
{
    struct Case {
        const char* Name;
        const char* Rate;
        bool WeekendCheck;
        const char* Commission;
        long double Percent;
        double Money;
        const char* FirstPaymentDate;
    };
    const Case cases[] = {
        {"plain annuity", "12", false, "0", 12.000L, 7942.26, "10.02.2007"},
        {"zero rate", "0", false, "0", 0.000L, 0, "10.02.2007"},
        {"commission", "12", false, "1200", 13.913L, 9142.26, "10.02.2007"},
        {"weekend-moved payments", "12", true, "0", 11.963L, 7942.26, "12.02.2007"},
    };
    for (const Case& c : cases) {
        Deal d;
        d.Amount = "120000";
        d.Rate = c.Rate;
        d.PayDay = "10";
        d.Issue = Day(2007, 1, 10);
        d.Return = Day(2008, 1, 10);
        d.FirstPayment = Day(2007, 2, 10);
        d.Mode = PayMode::PaymentDay;
        d.Annuity = true;
        d.WeekendCheck = c.WeekendCheck;
        Calculate(d);
        form->Edit8.SetText(c.Commission);
        const DealSummary s = SummarizeDeal(*form, sched);
        ASSERT_EQ(s.Rows.size(), 12u) << c.Name;
        EXPECT_EQ(DateToStr(s.Rows.front().Date), c.FirstPaymentDate) << c.Name;
        ASSERT_TRUE(s.FullCostPercent) << c.Name;
        EXPECT_EQ(*s.FullCostPercent, c.Percent) << c.Name;
        EXPECT_EQ(s.FullCostAmount, c.Money) << c.Name;
    }
}

}  // namespace
