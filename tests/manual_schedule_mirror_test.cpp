/*
 * Covers the step that rewrites the manual grid from the deal: a number and a date for each
 * payment, a balance row under them, and empty rows below. EnterDeal fills the form, and Mirror
 * then runs CheckLoanTerms followed by MirrorManualSchedule. Amounts typed into column 2 are kept,
 * tidied and summed into the balance row. Rows are mostly compared as three texts, so number, date
 * and amount are checked together.
 */
#include "app/main_form.h"
#include "core/loan_terms.h"
#include "manual/manual_schedule_mirror.h"
#include "option_test_support.h"
#include "platform/convert_error.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

namespace {

struct MirrorTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TForm1& f = *form;
    TStringGrid& g = form->StringGrid1;

    // 100000 issued 15.01.2007 for three periods, payments on the 15th.
    void EnterDeal(const DealOptions& options = {.PaymentDay = true, .WeekendCheck = true})
    {
        f.Edit1.SetText("Иванов");
        f.Edit2.SetText("100000");
        // From 15 January to 16 April 2007 there are 16 + 28 + 31 + 16 = 91 days.
        f.Edit5.SetText("91");
        f.Edit6.SetText("15");
        f.DateTimePicker1.Date = EncodeDate(2007, 1, 15);
        f.DateTimePicker2.Date = EncodeDate(2007, 4, 16);
        f.DateTimePicker3.Date = EncodeDate(2007, 2, 15);
        // A new form has its grid closed and nothing else here opens it, so the tests rely on this
        // call to leave it open; a closed grid is not mirrored.
        LoadOptions(f, options, true);
    }
    void Mirror()
    {
        // A failed ASSERT returns from this function only, which is why it has to be void; the
        // calling test goes on.
        ASSERT_TRUE(CheckLoanTerms(f, 0));
        MirrorManualSchedule(f);
        f.Calc.EventsEnabled = 1;
    }
    std::vector<std::string> Row(int row) const
    {
        return {g.Cell(0, row), g.Cell(1, row), g.Cell(2, row)};
    }
    using Cells = std::vector<std::string>;
};

TEST_F(MirrorTest, NumbersDatesAndBalanceRow)
{
    EnterDeal();
    // Both leftovers lie below the balance row, which lands in row 4, and one sits in the very
    // last row; the mirror must empty them.
    g.SetCell(0, 9, "stale");
    g.SetCell(2, 312, "stale");
    Mirror();
    EXPECT_EQ(Row(1), (Cells{"1", "15.02.2007", ""}));
    EXPECT_EQ(Row(2), (Cells{"2", "15.03.2007", ""}));
    EXPECT_EQ(Row(3), (Cells{"3", "16.04.2007", ""}));  // Sunday 15 April moves on
    EXPECT_EQ(Row(4), (Cells{"", "Не баланс", "-100000"}));
    EXPECT_EQ(Row(9), (Cells{"", "", ""}));
    EXPECT_EQ(Row(312), (Cells{"", "", ""}));
}

TEST_F(MirrorTest, BalanceRowTellsTheDifference)
{
    // The balance is repaid minus issued, with a sign: 60000 + 30000 - 100000 gives -10000, and a
    // surplus carries a plus. The empty payment in row 2 counts as nothing.
    struct Case {
        const char* first;
        const char* last;
        Cells balance;
    } cases[] = {
        {"60000", "30000", {"", "Не баланс", "-10000"}},
        {"60000", "50000", {"", "Не баланс", "+10000"}},
        {"60000", "40000", {"", "  Баланс", "0"}},
        {"50000", "49999,99", {"", "Не баланс", "-0,01"}},
    };
    EnterDeal();
    for (const auto& c : cases) {
        g.SetCell(2, 1, c.first);
        g.SetCell(2, 3, c.last);
        Mirror();
        EXPECT_EQ(Row(4), c.balance) << c.first << " + " << c.last;
    }
}

TEST_F(MirrorTest, BalanceInKopecksAcceptsAmountsWithKopecks)
{
    EnterDeal();
    f.Edit2.SetText("1000,55");
    g.SetCell(2, 1, "500");
    g.SetCell(2, 3, "500,55");
    Mirror();
    EXPECT_EQ(Row(4), (Cells{"", "  Баланс", "0"}));
}

TEST_F(MirrorTest, TypedAmountsAreTidiedOneStepPerTick)
{
    EnterDeal();
    // The first run drops the leading zero and empties what is no amount; the third decimal goes
    // only on the second run, cut to 12,34. In between, 12,345 - 100000 = -99987,655 is shown as
    // -99987,65.
    g.SetCell(2, 1, "012,345");
    g.SetCell(2, 2, "-5");
    g.SetCell(2, 3, "+");
    Mirror();
    EXPECT_EQ(g.Cell(2, 1), "12,345");
    EXPECT_EQ(g.Cell(2, 2), "");
    EXPECT_EQ(g.Cell(2, 3), "");
    EXPECT_EQ(Row(4), (Cells{"", "Не баланс", "-99987,65"}));  // this tick sums 12,345
    Mirror();
    EXPECT_EQ(g.Cell(2, 1), "12,34");
}

TEST_F(MirrorTest, PaymentOnTheIssueDayIsNumberedZeroAndTakesNoAmount)
{
    EnterDeal(
        DealOptions{.MonthEnd = true,
                    .LastDayIssueAllowed =
                        true});  // month end, issue on a month's last day allowed, no weekend check
    f.DateTimePicker1.Date = EncodeDate(2007, 1, 31);
    f.DateTimePicker2.Date = EncodeDate(2007, 3, 31);
    f.DateTimePicker3.Date = EncodeDate(2007, 2, 28);
    // Typed on the row that turns out to be the issue day, so the mirror must remove it.
    g.SetCell(2, 1, "100");
    Mirror();
    EXPECT_EQ(Row(1), (Cells{"0", "31.01.2007", ""}));
    EXPECT_EQ(Row(2), (Cells{"1", "28.02.2007", ""}));
    EXPECT_EQ(Row(3), (Cells{"2", "31.03.2007", ""}));

    // The same dates numbered from 1 once the issue day is no payment day: every row is
    // renumbered, though no cell was touched since the last runs.
    Mirror();
    LoadOptions(f, DealOptions{.MonthEnd = true}, true);
    Mirror();
    EXPECT_EQ(Row(1), (Cells{"1", "31.01.2007", ""}));
    EXPECT_EQ(Row(2), (Cells{"2", "28.02.2007", ""}));
}

TEST_F(MirrorTest, DecemberIssueRowsFollowTheirDates)
{
    EnterDeal();
    // The schedule crosses the year's end, and 15 March 2008 is a Saturday, so the last payment
    // falls on Monday the 17th.
    f.DateTimePicker1.Date = EncodeDate(2007, 12, 15);
    f.DateTimePicker2.Date = EncodeDate(2008, 3, 17);
    f.DateTimePicker3.Date = EncodeDate(2008, 1, 15);
    Mirror();
    EXPECT_EQ(Row(1), (Cells{"1", "15.01.2008", ""}));
    EXPECT_EQ(Row(2), (Cells{"2", "15.02.2008", ""}));
    EXPECT_EQ(Row(3), (Cells{"3", "17.03.2008", ""}));
    EXPECT_EQ(Row(4)[1], "Не баланс");
}

TEST_F(MirrorTest, SinglePaymentGetsNoRowsWhateverTheMonth)
{
    // Issue and payment share one month, so no numbered row is written and the balance moves up to
    // row 1. The 100000 typed there is overwritten and not counted, leaving -100000.
    for (int month : {1, 5}) {
        EnterDeal();
        f.DateTimePicker1.Date = EncodeDate(2007, month, 5);
        f.DateTimePicker2.Date = EncodeDate(2007, month, 25);
        f.DateTimePicker3.Date = EncodeDate(2007, month, 25);
        g.SetCell(2, 1, "100000");
        Mirror();
        EXPECT_EQ(Row(1), (Cells{"", "Не баланс", "-100000"})) << month;
    }
}

TEST_F(MirrorTest, ClosedGridIsLeftAlone)
{
    EnterDeal();
    Mirror();
    f.SpeedButton10.Visible = false;
    // On an open grid the leading zeros would be tidied away, so unchanged text shows that the
    // mirror did nothing.
    g.SetCell(2, 1, "007");
    Mirror();
    EXPECT_EQ(g.Cell(2, 1), "007");
}

TEST_F(MirrorTest, AmountWithTwoCommasIsAConversionError)
{
    EnterDeal();
    g.SetCell(2, 1, "1,2,3");
    // The two steps are called directly instead of through Mirror, so that the throw is tied to
    // the mirror and not to the check of the terms before it.
    ASSERT_TRUE(CheckLoanTerms(f, 0));
    EXPECT_THROW(MirrorManualSchedule(f), EConvertError);
}

}  // namespace
