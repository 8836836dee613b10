/*
 * Sets what CompareModes reports for one deal under every calculation mode against what the form
 * itself calculates. The fixture settles the form, CalculateOwn produces the user's own figures,
 * and Of picks one mode out of the outcomes. A mode that cannot be calculated has no Summary and
 * gives its reason in Refusal, so the tests assert the summary before reading it. The comparison
 * must leave no trace on the form, which is checked through its record, snapshot, totals and
 * boxes.
 */
#include "app/form_settle.h"
#include "core/deal_checks.h"
#include "cost/mode_comparison.h"
#include "form/manual_grid_state.h"
#include "option_test_support.h"
#include "records/record_format.h"
#include "schedule/calculate_command.h"
#include "supervision/form_snapshot.h"
#include "workdays/production_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The window after start-up (1 000 000 at 18 % for a year from 14.05.2008, month-end
// mode, weekend check on) with a commission of 1 %, settled and calculated.
struct ModeComparisonTest : StartedForm, ::testing::Test {
    // The form belongs to the StartedForm base, and bases are built before members, so there is
    // already a form to bind to.
    TForm1& f = *form;

    ModeComparisonTest()
    {
        f.Edit7.SetText("1");
        Settle();
    }

    // Called after each change of option or calendar and before calculating, so that the figures
    // belong to a settled form.
    void Settle()
    {
        SettleForm(f);
        FillUnstoredValues(f);
    }

    DealSummary CalculateOwn()
    {
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(CheckDealWithMessages(f));
        f.Calc.EventsEnabled = 1;
        return SummarizeDeal(f, ComputeSchedule(f));
    }

    static std::vector<std::string> RecordBytes(TForm1& form)
    {
        std::vector<std::string> bytes;
        // A line without bytes leaves a marker, so the list keeps one entry for each record line
        // and positions still match.
        for (const RecordLine& line : BuildRecord(form))
            bytes.push_back(line.Bytes ? line.Bytes->Bytes() : "<unwritable>");
        return bytes;
    }

    // The mode must be in the list. The result refers into that list, so callers keep the outcomes
    // in a variable for as long as they use it.
    static const ModeOutcome& Of(const std::vector<ModeOutcome>& all, CalculationMode mode)
    {
        return *std::find_if(all.begin(), all.end(),
                             [mode](const ModeOutcome& o) { return o.Mode == mode; });
    }
};

TEST_F(ModeComparisonTest, LeavesTheUsersFormAsItWas)
{
    // Calculated first, so that LastSchedule holds a value to compare after the modes have run.
    CalculateOwn();
    const auto record = RecordBytes(f);
    const std::string snapshot = FormSnapshot(f);
    const auto totals = f.Calc.LastSchedule.value().Total;
    const auto boxes = host.Boxes.size();

    const auto outcomes = CompareModes(f);

    ASSERT_EQ(outcomes.size(), std::size(AllCalculationModes));
    EXPECT_EQ(RecordBytes(f), record);
    EXPECT_EQ(FormSnapshot(f), snapshot);
    EXPECT_EQ(f.Calc.LastSchedule.value().Total, totals);
    EXPECT_EQ(host.Boxes.size(), boxes);  // the variants' boxes never reach the user
}

TEST_F(ModeComparisonTest, TheUsersModeIsMarkedAndGivesTheUsersFigures)
{
    // The window starts in month-end mode, so the user's own mode is MonthEndPayments with the
    // annuity off and Annuity with it on.
    for (const bool annuity : {false, true}) {
        f.CheckBox7.SetChecked(annuity);
        Settle();
        const DealSummary own = CalculateOwn();
        const auto outcomes = CompareModes(f);
        const auto current = std::count_if(outcomes.begin(), outcomes.end(),
                                           [](const ModeOutcome& o) { return o.Current; });
        // Exactly one mode may be marked; the checks below make sure it is the right one.
        EXPECT_EQ(current, 1);
        const ModeOutcome& mine =
            Of(outcomes, annuity ? CalculationMode::Annuity : CalculationMode::MonthEndPayments);
        EXPECT_TRUE(mine.Current);
        ASSERT_TRUE(mine.Summary) << mine.Refusal;
        EXPECT_EQ(mine.Summary->TotalPaid, own.TotalPaid);
        EXPECT_EQ(mine.Summary->TotalInterest, own.TotalInterest);
        EXPECT_EQ(mine.Summary->FullCostPercent, own.FullCostPercent);
        EXPECT_EQ(mine.Summary->Rows.size(), own.Rows.size());
    }
}

TEST_F(ModeComparisonTest, EachModeSharesThePrincipalItsOwnWay)
{
    const auto outcomes = CompareModes(f);
    for (const ModeOutcome& o : outcomes) {
        ASSERT_TRUE(o.Summary) << CalculationModeName(o.Mode) << ": " << o.Refusal;
        // However a mode spreads the payments, they must repay the whole 1 000 000, and the 1 %
        // commission stays 10 000.
        EXPECT_EQ(o.Summary->TotalPrincipal, 1000000) << CalculationModeName(o.Mode);
        EXPECT_EQ(o.Summary->Commission, 10000) << CalculationModeName(o.Mode);
    }
    // Equal payments but the last, which takes up the kopecks left over.
    const DealSummary& annuity = *Of(outcomes, CalculationMode::Annuity).Summary;
    // Written as i + 1 < size to leave out the last row; size() - 1 would wrap round to a huge
    // number for an empty list.
    for (size_t i = 1; i + 1 < annuity.Rows.size(); ++i)
        EXPECT_EQ(annuity.Rows[i].Total, annuity.Rows[0].Total) << i;
    // The annuity repays the principal later than equal shares do, so it pays more interest.
    const DealSummary& even =
        *Of(outcomes, CalculationMode::EvenByPaymentsInterestOnPaymentDay).Summary;
    EXPECT_GT(annuity.TotalInterest, even.TotalInterest);
    // Even shares and interest on a falling balance: the last payment is the smallest.
    EXPECT_EQ(even.Rows.back().Total, even.SmallestPayment);
    EXPECT_LT(even.SmallestPayment, even.LargestPayment);
    // Shared by days, a month of 31 days repays more than one of 30.
    const DealSummary& byDays =
        *Of(outcomes, CalculationMode::EvenByDaysInterestOnPaymentDay).Summary;
    // The first and last rows are left out, and one middle row that differs from row 1 is enough.
    bool differentShares = false;
    for (size_t i = 1; i + 1 < byDays.Rows.size(); ++i)
        differentShares = differentShares || byDays.Rows[i].Principal != byDays.Rows[1].Principal;
    EXPECT_TRUE(differentShares);
}

TEST_F(ModeComparisonTest, EveryModePaysOnTheUsersProductionCalendar)
{
    // Monday 30 June 2008 made a day off: the month-end payment goes back to Friday the 27th.
    f.Calc.Calendar = std::make_shared<const ProductionCalendar>(
        ParseCalendarText("2008;year;act\n2008-06-30;dayoff;act\n"));
    Settle();
    const DealSummary own = CalculateOwn();
    std::vector<TDateTime> ownDates;
    for (const PaymentRow& row : own.Rows)
        ownDates.push_back(row.Date);
    // Makes sure the moved payment really occurs in the user's schedule; without it, the equal
    // dates below could hold even if the day off had no effect.
    ASSERT_NE(std::find(ownDates.begin(), ownDates.end(), EncodeDate(2008, 6, 27)), ownDates.end());

    const auto outcomes = CompareModes(f);
    for (const ModeOutcome& o : outcomes) {
        ASSERT_TRUE(o.Summary) << CalculationModeName(o.Mode) << ": " << o.Refusal;
        EXPECT_TRUE(o.Summary->Calendar) << CalculationModeName(o.Mode);
    }
    std::vector<TDateTime> modeDates;
    for (const PaymentRow& row : Of(outcomes, CalculationMode::MonthEndPayments).Summary->Rows)
        modeDates.push_back(row.Date);
    // Month-end payment is the user's own mode here, so its dates must match one by one, the moved
    // one included.
    EXPECT_EQ(modeDates, ownDates);
}

TEST_F(ModeComparisonTest, AHandEnteredScheduleIsNoneOfTheModes)
{
    // An open manual grid means that the payments come from the user, so there is no current mode
    // and no outcome may be marked.
    OpenManualGrid(f, ManualAmountHeader);
    EXPECT_FALSE(CurrentCalculationMode(f));
    for (const ModeOutcome& o : CompareModes(f))
        EXPECT_FALSE(o.Current) << CalculationModeName(o.Mode);
}

}  // namespace
