#include "cost/deal_summary.h"
#include "schedule/report_writer.h"
#include "schedule_fixture.h"

#include <algorithm>
#include <sstream>

namespace {

struct GrandTotal {
    long double Days = 0, Principal = 0, Interest = 0, Payment = 0;
};

// The report's "Всего" line, read back as numbers.
GrandTotal ReportGrandTotal(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.rfind("    Всего ", 0) == 0) {
            std::istringstream in(line.substr(std::string("    Всего ").size()));
            GrandTotal t;
            in >> t.Days >> t.Principal >> t.Interest >> t.Payment;
            EXPECT_TRUE(in) << line;
            return t;
        }
    ADD_FAILURE() << "no grand total line";
    return {};
}

struct DealSummaryTest : ScheduleTest, ::testing::WithParamInterface<Deal> {};

TEST_P(DealSummaryTest, EqualsTheReportsGrandTotal)
{
    Calculate(GetParam());
    form->Edit8.SetText("25,5");
    const DealSummary s = SummarizeDeal(*form, sched);
    const GrandTotal t = ReportGrandTotal(ComposeReport(*form));

    EXPECT_EQ(s.TotalPrincipal, static_cast<double>(t.Principal));
    EXPECT_EQ(s.TotalInterest, static_cast<double>(t.Interest));
    EXPECT_EQ(s.TotalPaid, static_cast<double>(t.Payment));
    int days = 0;
    for (const PaymentRow& row : s.Rows)
        days += row.Days;
    EXPECT_EQ(days, static_cast<int>(t.Days));

    EXPECT_EQ(s.Commission, 25.5);
    EXPECT_NEAR(s.Overpayment, s.TotalPaid + 25.5 - static_cast<double>(s.Amount), 1e-9);
    EXPECT_NEAR(s.FullCostAmount, s.TotalInterest + 25.5, 1e-9);
    ASSERT_TRUE(s.OverpaymentPercent);
    EXPECT_NEAR(static_cast<double>(*s.OverpaymentPercent),
                s.Overpayment / static_cast<double>(s.Amount) * 100, 1e-9);
    ASSERT_TRUE(s.FullCostPercent);
    EXPECT_GT(*s.FullCostPercent, 0);
    EXPECT_LE(s.SmallestPayment, s.LargestPayment);
    const auto firstPaying = std::find_if(s.Rows.begin(), s.Rows.end(),
                                          [](const PaymentRow& row) { return row.Total != 0; });
    ASSERT_NE(firstPaying, s.Rows.end());
    EXPECT_EQ(s.FirstPayment, firstPaying->Total);
    for (const PaymentRow& row : s.Rows)
        if (row.Total != 0) {
            EXPECT_LE(s.SmallestPayment, row.Total);
            EXPECT_GE(s.LargestPayment, row.Total);
        }
}

Deal TwoYearEvenSplit()
{
    Deal d;
    d.Amount = "12000,5";
    d.Issue = Day(2007, 12, 20);
    d.Return = Day(2008, 6, 18);
    d.FirstPayment = Day(2008, 1, 31);
    return d;
}

Deal ByDaysWithInterestAtMonthEnd()
{
    Deal d = TwoYearEvenSplit();
    d.Mode = PayMode::PaymentDay;
    d.PayDay = "20";
    d.FirstPayment = Day(2008, 1, 20);
    d.ByDays = true;
    d.InterestAtMonthEnd = true;
    d.WholeRoubles = true;
    return d;
}

Deal AnnuityWithWeekendCheck()
{
    Deal d = TwoYearEvenSplit();
    d.Mode = PayMode::PaymentDay;
    d.PayDay = "20";
    d.FirstPayment = Day(2008, 1, 21);
    d.Annuity = true;
    d.WeekendCheck = true;
    return d;
}

// Issued and returned in one month: one period whose days are the term.
Deal SinglePeriod()
{
    Deal d;
    d.Issue = Day(2007, 3, 5);
    d.Return = Day(2007, 3, 26);
    d.FirstPayment = Day(2007, 3, 26);
    return d;
}

INSTANTIATE_TEST_SUITE_P(Modes, DealSummaryTest,
                         ::testing::Values(TwoYearEvenSplit(), ByDaysWithInterestAtMonthEnd(),
                                           AnnuityWithWeekendCheck(), SinglePeriod()));

}  // namespace
