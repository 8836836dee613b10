#include "schedule_fixture.h"

#include <cstring>
#include <limits>

namespace {

using InterestTest = ScheduleTest;

TEST_F(InterestTest, InterestOfOnePeriod)
{
    struct Case {
        const char* what;
        int year, month;  // the cell: row 1 is `year`, the issue year
        TDateTime date;
        double balance, principal;
        uint16_t days;
        bool monthEnd;    // CheckBox5
        int returnMonth;  // of `year`
        double interest;
    } cases[] = {
        {"31 days of 365", 2007, 3, Day(2007, 3, 10), 100000, 10000, 31, false, 12, 1358.90},
        {"31 days of 366", 2008, 3, Day(2008, 3, 10), 100000, 10000, 31, false, 12, 1355.19},
        {"2100 has no leap day", 2100, 3, Day(2100, 3, 10), 100000, 10000, 31, false, 12, 1358.90},
        {"December paid in January: days of the December's year", 2008, 12, Day(2009, 1, 10),
         100000, 0, 31, false, 12, 1355.19},
        // 438.36 up to the 10th, then the debt left for the rest of the 31 days.
        {"month end, payment on the 10th", 2007, 3, Day(2007, 3, 10), 100000, 10000, 28, true, 12,
         1266.85},
        {"month end, return on the 15th", 2007, 5, Day(2007, 5, 15), 10000, 10000, 30, true, 5,
         65.75},
        // 20 days from the issue: 876.71; then 16 * 90000 * 21 / 100 / 365 = 828.49.
        {"month end, first month", 2007, 1, Day(2007, 1, 10), 100000, 10000, 20, true, 12, 1705.20},
    };
    for (const auto& c : cases) {
        Deal d;
        d.InterestAtMonthEnd = c.monthEnd, d.Mode = PayMode::PaymentDay;
        d.Issue = Day(c.year, 1, 1);
        Type(d);
        calc.ClearPaymentDates();
        sched = {};
        DecodeLoanDates(form->Calc, ReadDealDates(*form));
        calc.ReturnYear = static_cast<uint16_t>(c.year);
        calc.ReturnMonth = static_cast<uint16_t>(c.returnMonth);
        sched.Dates[1][c.month] = c.date;
        sched.Balance[1][c.month] = c.balance;
        sched.Principal[1][c.month] = c.principal;
        sched.Days[1][c.month] = c.days;
        ComputeInterest(form->Calc, ReadDealTerms(*form), sched);
        EXPECT_EQ(sched.Interest[1][c.month], c.interest) << c.what;
    }
}

// What the plain routine leaves: every cell's date split by the calendar on its own, each
// cell's interest worked out before the next cell is looked at.
struct PlainInterest {
    ScheduleTable<double> Interest{};
    std::array<uint16_t, 13> MonthDays{};
    uint16_t YearDays = 0, WorkYear = 0, WorkMonth = 0, WorkDay = 0;
};

PlainInterest PlainInterestOf(const TForm1& form, const CalculatedSchedule& s)
{
    CalcState c = form.Calc;
    ScheduleTable<double> interest = s.Interest;
    const long double rate = ReadDealTerms(form).Rate.Value();
    const bool monthEnd = form.CheckBox5.Checked();
    const int base = ScheduleBaseYear(ReadDealDates(form));
    for (int r = 1; r <= ScheduleYears; ++r) {
        for (int m = 1; m <= 12; ++m) {
            FillMonthDays(c, static_cast<uint16_t>(base + r - 1));
            c.YearDays = c.MonthDays[2] == 29 ? 366 : 365;
            const double balance = s.Balance[r][m], principal = s.Principal[r][m];
            const auto onDebt = [&](long double days) {
                return Round2(rate * (days * balance) / 100 / c.YearDays);
            };
            if (!monthEnd) {
                interest[r][m] = onDebt(s.Days[r][m]);
                continue;
            }
            SplitDate(s.Dates[r][m], c.WorkYear, c.WorkMonth, c.WorkDay);
            FillMonthDays(c, c.WorkYear);
            const auto restDays = static_cast<uint16_t>(c.MonthDays[c.WorkMonth] - c.WorkDay);
            const long double rest = rate *
                                     ((static_cast<long double>(balance) - principal) * restDays) /
                                     100 / c.YearDays;
            if (c.WorkYear == c.IssueYear && c.WorkMonth == c.IssueMonth)
                interest[r][m] = KopeckSum(rest, onDebt(s.Days[r][m]));
            else if (c.WorkYear == c.ReturnYear && c.WorkMonth == c.ReturnMonth)
                interest[r][m] = onDebt(c.WorkDay);
            else
                interest[r][m] = KopeckSum(rest, onDebt(c.WorkDay));
        }
    }
    return {interest, c.MonthDays, c.YearDays, c.WorkYear, c.WorkMonth, c.WorkDay};
}

void ExpectPlainInterest(const TForm1& form, const CalculatedSchedule& s, const PlainInterest& plain)
{
    const CalcState& c = form.Calc;
    EXPECT_EQ(std::memcmp(&plain.Interest, &s.Interest, sizeof plain.Interest), 0);
    EXPECT_EQ(plain.MonthDays, c.MonthDays);
    EXPECT_EQ(plain.YearDays, c.YearDays);
    EXPECT_EQ(plain.WorkYear, c.WorkYear);
    EXPECT_EQ(plain.WorkMonth, c.WorkMonth);
    EXPECT_EQ(plain.WorkDay, c.WorkDay);
}

TEST_F(InterestTest, EveryDealHasThePlainInterestToTheBit)
{
    DealGenerator generator(5150);
    for (int n = 0; n < 300; ++n) {
        GeneratedDeal g = generator.Next();
        for (bool monthEnd : {false, true}) {
            SCOPED_TRACE(g.text + (monthEnd ? " with" : " without") + " month-end interest");
            g.deal.InterestAtMonthEnd = monthEnd;
            Type(g.deal);
            if (!CheckLoanTerms(*form, 0))
                continue;
            sched = ComputeSchedule(*form);
            const PlainInterest plain = PlainInterestOf(*form, sched);
            ComputeInterest(form->Calc, ReadDealTerms(*form), sched);
            ExpectPlainInterest(*form, sched, plain);
        }
    }
}

// Dates a schedule does not make, around the ends of the month a cell stands for.
TEST_F(InterestTest, DatesOffTheirCellsMonthHaveThePlainInterest)
{
    Deal d;
    d.Mode = PayMode::PaymentDay, d.InterestAtMonthEnd = true;
    d.Amount = "250000", d.Rate = "23,5";
    d.Issue = Day(2007, 1, 15), d.FirstPayment = Day(2007, 2, 10), d.Return = Day(2009, 6, 15);
    struct Case {
        const char* what;
        TDateTime date;  // of the cell of March 2008, a leap year
    } cases[] = {
        {"the month's first day", Day(2008, 3, 1)},
        {"its last day", Day(2008, 3, 31)},
        {"the day after it", Day(2008, 4, 1)},
        {"the day before the month", Day(2008, 2, 29)},
        {"half a day into it", Day(2008, 3, 10) + 0.5},
        {"a quarter of a day before it", Day(2008, 3, 1) - 0.25},
        {"a year later", Day(2009, 3, 10)},
        {"the issue month", Day(2007, 1, 20)},
        {"the return month", Day(2009, 6, 3)},
        {"no date", 0},
        {"before 1900", -1000.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Type(d);
        ASSERT_TRUE(CheckLoanTerms(*form, 0));
        sched = ComputeSchedule(*form);
        sched.Dates[2][3] = c.date;
        // The last cell sets what is left behind.
        sched.Dates[ScheduleYears][12] = c.date;
        const PlainInterest plain = PlainInterestOf(*form, sched);
        ComputeInterest(form->Calc, ReadDealTerms(*form), sched);
        ExpectPlainInterest(*form, sched, plain);
    }
}

using TotalsTest = ScheduleTest;

TEST_F(TotalsTest, YearTotalsAddThePeriodsOfEachYear)
{
    Deal d;
    d.Amount = "1200", d.Rate = "12";
    d.Issue = Day(2007, 10, 20), d.FirstPayment = Day(2007, 11, 1), d.Return = Day(2008, 2, 20);
    Calculate(d);
    for (int r : {1, 2}) {
        int days = 0;
        long double principal = 0, interest = 0;
        for (int m = 1; m <= 12; ++m) {
            days += sched.Days[r][m];
            principal += sched.Principal[r][m];
            interest += sched.Interest[r][m];
            EXPECT_EQ(sched.Total[r][m],
                      KopeckSum(sched.Principal[r][m], sched.Interest[r][m]));
        }
        EXPECT_EQ(sched.Days[r][TotalColumn], days);
        EXPECT_EQ(sched.Principal[r][TotalColumn], Round2(principal));
        EXPECT_EQ(sched.Interest[r][TotalColumn], Round2(interest));
        EXPECT_EQ(sched.Total[r][TotalColumn], Round2(principal + interest));
    }
    EXPECT_EQ(sched.Days[1][TotalColumn], 72);  // from the issue date: 11 + 30 + 31
    EXPECT_EQ(sched.Principal[1][TotalColumn], 600);
    EXPECT_EQ(sched.Principal[2][TotalColumn], 600);
    EXPECT_EQ(sched.Days[3][TotalColumn], 0);
}

// The year totals as the plain chains have them, each month waiting for the one before.
struct PlainTotals {
    ScheduleTable<double> Principal{}, Interest{}, Total{};
    ScheduleTable<uint16_t> Days{};
};

PlainTotals PlainTotalsOf(const CalculatedSchedule& s)
{
    PlainTotals t{s.Principal, s.Interest, s.Total, s.Days};
    for (int r = 1; r <= ScheduleYears; ++r) {
        for (int m = 1; m <= 12; ++m) {
            const double principal = t.Principal[r][m], interest = t.Interest[r][m];
            t.Principal[r][TotalColumn] = KopeckSum(t.Principal[r][TotalColumn], principal);
            t.Interest[r][TotalColumn] = KopeckSum(t.Interest[r][TotalColumn], interest);
            t.Days[r][TotalColumn] = static_cast<uint16_t>(t.Days[r][TotalColumn] + t.Days[r][m]);
            t.Total[r][m] = KopeckSum(principal, interest);
        }
        t.Total[r][TotalColumn] =
            KopeckSum(t.Principal[r][TotalColumn], t.Interest[r][TotalColumn]);
    }
    return t;
}

void ExpectPlainTotals(const CalculatedSchedule& s, const PlainTotals& plain)
{
    EXPECT_EQ(std::memcmp(&plain.Principal, &s.Principal, sizeof plain.Principal), 0);
    EXPECT_EQ(std::memcmp(&plain.Interest, &s.Interest, sizeof plain.Interest), 0);
    EXPECT_EQ(std::memcmp(&plain.Total, &s.Total, sizeof plain.Total), 0);
    EXPECT_EQ(plain.Days, s.Days);
}

TEST_F(TotalsTest, EveryDealHasThePlainTotalsToTheBit)
{
    DealGenerator generator(2323);
    for (int n = 0; n < 300; ++n) {
        const GeneratedDeal g = generator.Next();
        SCOPED_TRACE(g.text);
        Type(g.deal);
        if (!CheckLoanTerms(*form, 0))
            continue;
        sched = ComputeSchedule(*form);
        // Once more on the tables before the totals.
        for (int r = 1; r <= ScheduleYears; ++r) {
            sched.Principal[r][TotalColumn] = sched.Interest[r][TotalColumn] = 0;
            sched.Days[r][TotalColumn] = 0;
        }
        const PlainTotals plain = PlainTotalsOf(sched);
        ComputeYearTotals(sched);
        ExpectPlainTotals(sched, plain);
    }
}

// Amounts no calculation makes: a year with one of them takes the chains, whose roundings
// of half kopecks and of zeros a sum of rounded amounts would miss.
TEST_F(TotalsTest, AmountsBeyondWholeKopecksHaveThePlainTotals)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double principal, interest;            // of January of the year's row 2
        double principalStart, interestStart;  // of the year's totals
    } cases[] = {
        {"whole kopecks", 1234.56, 7.89, 0, 0},
        {"negative zeros", -0.0, -0.0, -0.0, -0.0},
        {"a negative zero and a zero", -0.0, 0.0, 0, -0.0},
        {"half a kopeck of principal", 0.005, 0.01, 0.01, 0},
        {"half a kopeck of interest on an odd total", 0.03, 0.005, 0, 0.01},
        {"a payment that rounds to a negative zero", 0, -0.004, 0, 0},
        {"interest a tenth of a kopeck below zero", 1000, -0.001, 0, 0},
        {"a total that starts off kopecks", 1000, 10, 0.125, 0},
        {"more kopecks than the sums carry", 2e13, 1, 0, 0},
        {"a total near the limit", 1e12, 1e12, 9e12, 0},
        {"an infinite amount", inf, 1, 0, 0},
        {"infinities that cancel", inf, -inf, 0, 0},
    };
    Deal d;
    d.Amount = "100000", d.Issue = Day(2007, 1, 15), d.Return = Day(2009, 6, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calculate(d);
        for (int r = 1; r <= ScheduleYears; ++r) {
            sched.Principal[r][TotalColumn] = sched.Interest[r][TotalColumn] = 0;
            sched.Days[r][TotalColumn] = 0;
        }
        sched.Principal[2][1] = c.principal;
        sched.Interest[2][1] = c.interest;
        sched.Principal[2][TotalColumn] = c.principalStart;
        sched.Interest[2][TotalColumn] = c.interestStart;
        const PlainTotals plain = PlainTotalsOf(sched);
        ComputeYearTotals(sched);
        ExpectPlainTotals(sched, plain);
    }
}

}  // namespace
