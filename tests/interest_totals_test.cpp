#include "schedule_fixture.h"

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
        calc.ClearTables();
        DecodeLoanDates(*form);
        calc.ReturnYear = static_cast<uint16_t>(c.year);
        calc.ReturnMonth = static_cast<uint16_t>(c.returnMonth);
        calc.SchedDate[1][c.month] = c.date;
        calc.SchedBalance[1][c.month] = c.balance;
        calc.SchedPrincipal[1][c.month] = c.principal;
        calc.SchedDays[1][c.month] = c.days;
        ComputeInterest(*form);
        EXPECT_EQ(calc.SchedInterest[1][c.month], c.interest) << c.what;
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

}  // namespace
