// Invariants of the whole calculation over many generated deals, every mode.
#include "schedule_fixture.h"

namespace {

using ScheduleInvariantsTest = ScheduleTest;

TEST_F(ScheduleInvariantsTest, GeneratedDeals)
{
    DealGenerator generator(20240611);
    for (int n = 0; n < 1500; ++n) {
        GeneratedDeal g = generator.Next();
        Deal& d = g.deal;
        SCOPED_TRACE(g.text);
        if (d.HandEntered) {
            Type(d);
            ASSERT_TRUE(CheckLoanTerms(*form, 0));
            d.Grid = BalancedGridFor(*form, d);
            if (d.Grid.empty())
                continue;
        }
        Calculate(d);
        if (HasFatalFailure())
            return;

        const auto periods = Periods();
        ASSERT_FALSE(periods.empty());
        // The principal column adds up to the amount, to the kopeck, and nothing lies
        // outside the periods.
        int64_t repaid = 0, tableRepaid = 0;
        for (const auto& p : periods)
            repaid += Round(static_cast<long double>(p.Principal) * 100);
        for (int r = 1; r <= ScheduleYears; ++r)
            for (int m = 1; m <= 12; ++m)
                tableRepaid += Round(static_cast<long double>(sched.Principal[r][m]) * 100);
        ASSERT_EQ(repaid, Round(ReadDecimal(d.Amount) * 100));
        ASSERT_EQ(tableRepaid, repaid);

        // Periods tile the loan: dates in order from the issue date, days never wrapped.
        TDateTime previous = d.Issue;
        int days = 0;
        for (const auto& p : periods) {
            ASSERT_GE(p.Date, previous);
            ASSERT_LE(p.Date, d.Return);
            ASSERT_EQ(p.Days, Round(p.Date - previous));
            previous = p.Date;
            days += p.Days;
        }
        ASSERT_EQ(DateToStr(periods.back().Date).substr(3), DateToStr(d.Return).substr(3));

        // Each balance is the previous balance less the previous principal.
        for (size_t k = 1; k < periods.size(); ++k)
            ASSERT_EQ(periods[k].Balance,
                      KopeckDifference(periods[k - 1].Balance, periods[k - 1].Principal));
        ASSERT_EQ(periods[0].Balance, Round2(ReadDecimal(d.Amount)));

        // Each year's days are the sum of its periods; the years add up to the loan.
        int yearDays = 0;
        for (int r = 1; r <= ScheduleYears; ++r) {
            int sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += sched.Days[r][m];
            ASSERT_EQ(sched.Days[r][TotalColumn], sum) << "row " << r;
            yearDays += sum;
        }
        ASSERT_EQ(yearDays, days);

        if (d.Rate == "0")
            for (const auto& p : periods) {
                ASSERT_EQ(p.Interest, 0);
                ASSERT_EQ(p.Total, p.Principal);
            }
    }
}

}  // namespace
