#include "schedule_fixture.h"

namespace {

struct InterestTest : ScheduleTest {
    // Tables whose one filled cell is (row 1 = `year`, month); the rest 0.
    void OneCell(int year, int month, TDateTime date, double balance, double principal,
                 uint16_t days, bool interestAtMonthEnd)
    {
        Deal d;
        d.InterestAtMonthEnd = interestAtMonthEnd, d.Mode = PayMode::PaymentDay;
        d.Issue = Day(year, 1, 1);
        Type(d);
        calc.ClearTables();
        DecodeLoanDates(*form);
        calc.ReturnYear = static_cast<uint16_t>(year), calc.ReturnMonth = 12;
        calc.SchedDate[1][month] = date;
        calc.SchedBalance[1][month] = balance;
        calc.SchedPrincipal[1][month] = principal;
        calc.SchedDays[1][month] = days;
    }
};

TEST_F(InterestTest, PaymentDayInterestByTheDaysOfTheRowsYear)
{
    OneCell(2007, 3, Day(2007, 3, 10), 100000, 10000, 31, false);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][3], 1358.90);
    OneCell(2008, 3, Day(2008, 3, 10), 100000, 10000, 31, false);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][3], 1355.19);
    // A December period paid in January takes the days of the December's year.
    OneCell(2008, 12, Day(2009, 1, 10), 100000, 0, 31, false);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][12], 1355.19);
}

TEST_F(InterestTest, MonthEndInterest)
{
    // Payment on the 10th of a 31-day month: 438.36 up to it, 1266.85 with the rest.
    OneCell(2007, 3, Day(2007, 3, 10), 100000, 10000, 28, true);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][3], 1266.85);
    // The return month ends with the final payment on the 15th.
    OneCell(2007, 5, Day(2007, 5, 15), 10000, 10000, 30, true);
    calc.ReturnMonth = 5;
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][5], 65.75);
    // The first month counts the full debt from the issue date: 20 days, then the rest.
    // 16 * 20 * 100000 / 100 / 365 = 876.71; 16 * 90000 * 21 / 100 / 365 = 828.49.
    OneCell(2007, 1, Day(2007, 1, 10), 100000, 10000, 20, true);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][1], 1705.20);
}

TEST_F(InterestTest, TheYear2100HasNoLeapDay)
{
    OneCell(2100, 3, Day(2100, 3, 10), 100000, 10000, 31, false);
    ComputeInterest(*form);
    EXPECT_EQ(calc.SchedInterest[1][3], 1358.90);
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
            days += calc.SchedDays[r][m];
            principal += calc.SchedPrincipal[r][m];
            interest += calc.SchedInterest[r][m];
            EXPECT_EQ(calc.SchedTotal[r][m],
                      KopeckSum(calc.SchedPrincipal[r][m], calc.SchedInterest[r][m]));
        }
        EXPECT_EQ(calc.SchedDays[r][TotalColumn], days);
        EXPECT_EQ(calc.SchedPrincipal[r][TotalColumn], Round2(principal));
        EXPECT_EQ(calc.SchedInterest[r][TotalColumn], Round2(interest));
        EXPECT_EQ(calc.SchedTotal[r][TotalColumn], Round2(principal + interest));
    }
    EXPECT_EQ(calc.SchedDays[1][TotalColumn], 72);  // from the issue date: 11 + 30 + 31
    EXPECT_EQ(calc.SchedPrincipal[1][TotalColumn], 600);
    EXPECT_EQ(calc.SchedPrincipal[2][TotalColumn], 600);
    EXPECT_EQ(calc.SchedDays[3][TotalColumn], 0);
}

} // namespace
