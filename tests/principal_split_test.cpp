#include "schedule_fixture.h"

#include <bit>
#include <cstring>
#include <limits>

namespace {

using PrincipalSplitTest = ScheduleTest;

uint64_t Bits(double value) { return std::bit_cast<uint64_t>(value); }

// 1,12 over 300 periods: principals that round to zero.
Deal TinyDealOfTheLongestTerm()
{
    Deal d;
    d.Amount = "1,12", d.Mode = PayMode::PaymentDay;
    d.Issue = Day(2000, 1, 1), d.Return = d.Issue + 9150;
    d.FirstPayment = Day(2000, 2, 10);
    return d;
}

std::vector<double> Principals(const std::vector<PeriodRow>& periods)
{
    std::vector<double> principals;
    for (const auto& p : periods)
        principals.push_back(p.Principal);
    return principals;
}

TEST_F(PrincipalSplitTest, EvenSplitAndItsRemainderPasses)
{
    struct Case {
        const char* amount;
        bool wholeRoubles;
        TDateTime ret;
        double perPayment;
        std::vector<double> principals;  // the issue month first: it repays nothing
    } cases[] = {
        {"10000", false, Day(2007, 4, 15), 3333.33, {0, 3333.33, 3333.33, 3333.34}},
        {"10000", true, Day(2007, 4, 15), 3333.33, {0, 3333, 3333, 3334}},
        {"5001", true, Day(2007, 3, 15), 2500.50, {0, 2500, 2501}},  // 2500.5 rounds to even
        {"10000,55", true, Day(2007, 4, 15), 3333.52, {0, 3334, 3334, 3332.55}},
    };
    for (const auto& c : cases) {
        Deal d;  // month end from 15 January 2007, first repayment in February
        d.Amount = c.amount, d.WholeRoubles = c.wholeRoubles, d.Return = c.ret;
        Calculate(d);
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(sched.PrincipalPerPayment, c.perPayment);
        EXPECT_EQ(Principals(Periods()), c.principals);
    }
}

TEST_F(PrincipalSplitTest, SplitByDays)
{
    Deal d;  // periods of 16, 28, 31 and 15 days; the first repays nothing
    d.Amount = "2387,24", d.ByDays = true;
    Calculate(d);
    EXPECT_EQ(sched.RepaymentDays, 74);
    EXPECT_EQ(sched.PrincipalPerDay, 32.26);
    EXPECT_EQ(Principals(Periods()), (std::vector<double>{0, 903.28, 1000.06, 483.90}));
}

TEST_F(PrincipalSplitTest, FirstRepaymentInTheLastMonthDefersEverything)
{
    Deal d;
    d.Amount = "10000", d.FirstPayment = Day(2007, 4, 1);
    Calculate(d);
    EXPECT_EQ(Principals(Periods()), (std::vector<double>{0, 0, 0, 10000}));
}

TEST_F(PrincipalSplitTest, BalancesFollowThePrincipalAcrossTheYearEnd)
{
    Deal d;
    d.Amount = "1200", d.Issue = Day(2007, 10, 20), d.FirstPayment = Day(2007, 11, 1);
    d.Return = Day(2008, 2, 20);
    Calculate(d);
    const auto periods = Periods();
    ASSERT_EQ(periods.size(), 5u);
    std::vector<double> balances;
    for (const auto& p : periods)
        balances.push_back(p.Balance);
    EXPECT_EQ(balances, (std::vector<double>{1200, 1200, 900, 600, 300}));
    EXPECT_EQ(sched.Balance[2][1], 600);  // January continues from December
    EXPECT_EQ(sched.Balance[2][3], 0);    // rolled past the return month
    EXPECT_EQ(sched.Balance[1][9], 0);    // before the issue month
}

TEST_F(PrincipalSplitTest, HandEnteredScheduleTakesGridRowsInPeriodOrder)
{
    Deal d;  // month end: the issue month is the first period and takes grid row 1
    d.Amount = "10000", d.HandEntered = true;
    d.Grid = {"", "1234,567", "", "8765,43", "999"};
    Calculate(d);
    EXPECT_EQ(Principals(Periods()), (std::vector<double>{0, 1234.57, 0, 8765.43}));
    // Payment-day interest: the issue month has no payment and takes no grid row.
    d.Mode = PayMode::PaymentDay, d.PayDay = "15";
    d.Grid = {"2000", "3000", "5000", "777"};
    Calculate(d);
    EXPECT_EQ(Principals(Periods()), (std::vector<double>{2000, 3000, 5000}));
}

// The first schedule month moves from December into January: the rows written by the
// terms check and read back after the dates are decoded again are the same rows.
TEST_F(PrincipalSplitTest, DecemberIssueWithHandEnteredScheduleEndToEnd)
{
    Deal d;
    d.Mode = PayMode::PaymentDay, d.PayDay = "15", d.HandEntered = true;
    d.Amount = "1000", d.Issue = Day(2007, 12, 15), d.FirstPayment = Day(2008, 1, 15);
    d.Return = Day(2008, 4, 15);
    d.Grid = {"100", "200", "300", "400"};
    Calculate(d);
    EXPECT_EQ(ScheduleBaseYear(ReadDealDates(*form)), 2007);
    EXPECT_EQ(ScheduleRow(ReadDealDates(*form), 2008), 2);
    EXPECT_EQ(calc.IssueYear, 2007);  // decoded from the picker again
    const auto periods = Periods();
    ASSERT_EQ(periods.size(), 4u);
    const char* dates[] = {"15.01.2008", "15.02.2008", "15.03.2008", "15.04.2008"};
    const double balances[] = {1000, 900, 700, 400};
    const uint16_t days[] = {31, 31, 29, 31};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(DateToStr(periods[k].Date), dates[k]) << k;
        EXPECT_EQ(periods[k].Principal, ReadDecimal(d.Grid[k])) << k;
        EXPECT_EQ(periods[k].Balance, balances[k]) << k;
        EXPECT_EQ(periods[k].Days, days[k]) << k;
    }
    EXPECT_EQ(sched.Principal[1][12], 0);  // the issue month pays nothing
    EXPECT_EQ(sched.Principal[2][TotalColumn], 1000);
    EXPECT_EQ(sched.Days[2][TotalColumn], 122);

    // The computed schedule of the same deal keys its rows the same way.
    d.HandEntered = false;
    Calculate(d);
    EXPECT_EQ(calc.IssueYear, 2008);  // the first schedule month
    EXPECT_EQ(DateToStr(calc.SchedDate[2][1]), "15.01.2008");
    EXPECT_EQ(Principals(Periods()), (std::vector<double>{250, 250, 250, 250}));
}

TEST_F(PrincipalSplitTest, SinglePaymentStaysInTheFirstCellForEveryIssueMonth)
{
    // 10 days at 16 % on 1000 in 2008: interest 4.37 by the day rule.
    for (int month = 1; month <= 12; ++month) {
        for (bool monthEnd : {true, false}) {
            Deal d;
            d.Mode = monthEnd ? PayMode::MonthEnd : PayMode::PaymentDay;
            d.Issue = Day(2008, month, 10);
            d.Return = d.FirstPayment = Day(2008, month, 20);
            Calculate(d);
            SCOPED_TRACE(month);
            EXPECT_EQ(sched.RepaymentCount, 1);
            EXPECT_EQ(sched.RepaymentDays, 10);
            EXPECT_EQ(sched.PrincipalPerDay, 100);
            EXPECT_EQ(sched.PrincipalPerPayment, 1000);
            EXPECT_EQ(DateToStr(calc.SchedDate[1][1]), DateToStr(d.Return));
            EXPECT_EQ(sched.Days[1][1], 10);
            EXPECT_EQ(sched.Principal[1][1], 1000);
            EXPECT_EQ(sched.Balance[1][1], 1000);
            EXPECT_EQ(sched.Interest[1][1], 4.37);
            EXPECT_EQ(sched.Total[1][1], 1004.37);
            EXPECT_EQ(sched.Total[1][TotalColumn], 1004.37);
            EXPECT_EQ(FilledCellBesidesTheFirst(), "");
        }
    }
}

// Every period's principal as the plain walk has it: the share rounded to kopecks, the
// return month the amount less the chain of the shares before it.
TEST_F(PrincipalSplitTest, SharesAndTheReturnMonthAreThePlainOnesToTheBit)
{
    std::vector<Deal> deals;
    const Deal tiny = TinyDealOfTheLongestTerm();
    deals.push_back(tiny);
    Deal wide = tiny;
    wide.Amount = "99999999999,99";
    deals.push_back(wide);
    wide.ByDays = true, wide.InterestAtMonthEnd = true;
    deals.push_back(wide);
    DealGenerator generator(6161);
    for (int n = 0; n < 300; ++n) {
        GeneratedDeal g = generator.Next();
        if (!g.deal.Annuity && !g.deal.HandEntered && !g.deal.WholeRoubles)
            deals.push_back(g.deal);
    }
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.Amount + (d.ByDays ? " by days" : ""));
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 0));
        sched = ComputeSchedule(*form);
        const long double amount = ReadDealTerms(*form).Amount.Value();
        const bool skipFirst = form->CheckBox1.Checked() || form->CheckBox5.Checked();
        const TDateTime repaymentStart = FirstRepaymentMonthStart(calc);
        double repaid = 0;
        ForEachPeriod(form->Calc, ReadDealTerms(*form), [&](const SchedulePeriod& p) {
            const int r = p.Row, m = p.Column;
            double share = 0;
            if (!(p.First && skipFirst) && calc.SchedDate[r][m] >= repaymentStart)
                share = d.ByDays ? Round2(sched.Days[r][m] *
                                          static_cast<long double>(sched.PrincipalPerDay))
                                 : sched.PrincipalPerPayment;
            const double principal = p.Last ? KopeckDifference(amount, repaid) : Round2(share);
            if (!p.Last)
                repaid = KopeckSum(repaid, principal);
            EXPECT_EQ(Bits(sched.Principal[r][m]), Bits(principal)) << r << "," << m;
        });
    }
}

// The balances as the plain chain of roundings has them, each waiting for the one before.
ScheduleTable<double> ChainedBalances(const TForm1& form, const CalculatedSchedule& s)
{
    const CalcState& c = form.Calc;
    ScheduleTable<double> balances = s.Balance;
    if (IsSinglePaymentDeal(ReadDealTerms(form))) {
        balances[1][1] = Round2(ReadDealTerms(form).Amount.Value());
        return balances;
    }
    const int firstRow = std::max(ScheduleRow(ReadDealDates(form), c.IssueYear), 1);
    const int lastRow = std::min(ScheduleRow(ReadDealDates(form), c.ReturnYear), ScheduleYears);
    for (int r = firstRow; r <= lastRow; ++r)
        for (int m = r == firstRow ? std::max<int>(c.IssueMonth, 1) : 1; m <= 12; ++m) {
            const TableCell before = PreviousMonthCell(r, m);
            balances[r][m] = r == firstRow && m == c.IssueMonth
                                 ? Round2(ReadDealTerms(form).Amount.Value())
                                 : KopeckDifference(balances[before.Row][before.Column],
                                                    s.Principal[before.Row][before.Column]);
        }
    return balances;
}

TEST_F(PrincipalSplitTest, CarriedBalancesAreTheChainedOnesToTheBit)
{
    std::vector<Deal> deals;
    const Deal tiny = TinyDealOfTheLongestTerm();
    deals.push_back(tiny);
    Deal wide = tiny;
    wide.Amount = "99999999999,99", wide.ByDays = true;
    deals.push_back(wide);
    Deal overpaid;  // a hand-entered schedule that repays more than the amount
    overpaid.Amount = "1000", overpaid.HandEntered = true;
    overpaid.Grid = {"", "700,01", "700,02"};
    deals.push_back(overpaid);
    DealGenerator generator(9090);
    for (int n = 0; n < 200; ++n) {
        GeneratedDeal g = generator.Next();
        if (!g.deal.Annuity)
            deals.push_back(g.deal);
    }
    for (const Deal& d : deals) {
        SCOPED_TRACE(d.Amount);
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 0));
        sched = ComputeSchedule(*form);
        const ScheduleTable<double> chained = ChainedBalances(*form, sched);
        EXPECT_EQ(std::memcmp(&chained, &sched.Balance, sizeof chained), 0);
    }
}

// Principals no calculation makes, in February of the second year: from there on the
// balances take the rounding itself.
TEST_F(PrincipalSplitTest, PrincipalsBeyondWholeKopecksHaveTheChainedBalances)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double principal;
    } cases[] = {
        {"whole kopecks", 1234.56},
        {"a negative zero", -0.0},
        {"half a kopeck", 0.005},
        {"a tenth of a kopeck below zero", -0.001},
        {"more kopecks than the sums carry", 2e13},
        {"repaid far beyond the amount", -11258999068426.24},
        {"an infinite principal", inf},
    };
    Deal d;
    d.Amount = "100000", d.Issue = Day(2007, 1, 15), d.Return = Day(2009, 6, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculate(d);
        sched.Principal[2][2] = c.principal;
        RollBalances(form->Calc, ReadDealTerms(*form), sched);
        const ScheduleTable<double> chained = ChainedBalances(*form, sched);
        EXPECT_EQ(std::memcmp(&chained, &sched.Balance, sizeof chained), 0);
    }
}

}  // namespace
