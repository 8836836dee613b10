// Generated check: whatever the user clicks and whatever a record held, the options stay
// consistent and every caption reads as the state of its box.
#include "option_test_support.h"

#include "form/manual_grid_state.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace option_text;

void ExpectConsistentOptions(TForm1& f)
{
    const bool b1 = f.CheckBox1.Checked(), b2 = f.CheckBox2.Checked(), b4 = f.CheckBox4.Checked(),
               b5 = f.CheckBox5.Checked(), b7 = f.CheckBox7.Checked();
    SCOPED_TRACE("checked " + CheckedBoxes(f));
    EXPECT_NE(b1, b2) << "exactly one of month-end and payment-day mode";
    EXPECT_TRUE(!b5 || b2);
    EXPECT_TRUE(!b7 || (b2 && !b1 && !b5 && !f.CheckBox6.Checked()));
    EXPECT_TRUE(!b1 || (!b5 && !b7));
    EXPECT_EQ(f.Edit6.Visible, b2);
    EXPECT_EQ(f.UpDown1.Visible, b2);
    if (b7) {
        EXPECT_FALSE(IsManualGridOpen(f));
        EXPECT_FALSE(f.Image1.Visible || f.Image3.Visible || f.Image4.Visible || f.Image5.Visible);
    }

    if (b1)
        EXPECT_TRUE(f.CheckBox1.Caption == MonthEndClicked ||
                    f.CheckBox1.Caption == MonthEndSynced);
    else
        EXPECT_EQ(f.CheckBox1.Caption, "");
    EXPECT_EQ(f.CheckBox2.Caption, !b2 ? "" : f.CheckBox8.Checked() ? PayDayNear : PayDayNotLater);
    EXPECT_EQ(f.CheckBox3.Caption, f.CheckBox3.Checked() ? IssueAllowed : IssueForbidden);
    EXPECT_EQ(f.CheckBox4.Caption,
              b7 ? (b4 ? FirstInIssueMonth : FirstInSecondMonth) : (b4 ? ByDays : ByMonths));
    EXPECT_EQ(f.CheckBox5.Caption, b1 ? "" : b5 ? InterestAtMonthEnd : InterestOnPayDay);
    EXPECT_EQ(f.CheckBox6.Caption, f.CheckBox6.Checked() ? Rounded : NotRounded);
    if (b7)
        EXPECT_EQ(f.CheckBox7.Caption, AnnuityOn);
    else
        EXPECT_TRUE(f.CheckBox7.Caption == AnnuityCalcOff ||
                    f.CheckBox7.Caption == AnnuityPaymentOff);
    EXPECT_EQ(f.CheckBox8.Caption, f.CheckBox8.Checked() ? WeekendOn : WeekendOff);
}

std::string RecordOptions(unsigned bits)
{
    std::string checked;
    for (int n = 1; n <= 8; ++n)
        if (bits & (1u << (n - 1)))
            checked += static_cast<char>('0' + n);
    return checked;
}

// The user's moves: a click on one of the eight boxes, or the arrow opening or closing the
// hand-entered schedule (opening takes the annuity off through its box).
void RandomMove(TForm1& form, std::mt19937& random)
{
    const int move = std::uniform_int_distribution<int>(1, 10)(random);
    if (move <= 8)
        Box(form, move).Click();
    else if (move == 9)
        OpenManualGrid(form, ManualAmountHeader);
    else
        CloseManualGrid(form);
}

TEST(OptionInvariant, HoldsAfterLoadingAnyRecordAndClickingOnFromThere)
{
    std::mt19937 random(20080514);
    for (unsigned bits = 0; bits < 256; ++bits)
        for (bool manual : {false, true}) {
            SCOPED_TRACE("record " + RecordOptions(bits) + (manual ? " with its grid" : ""));
            StartedForm started;
            TForm1& form = *started.form;
            LoadOptions(form, BoxesChecked(RecordOptions(bits)), manual);
            ExpectConsistentOptions(form);
            for (int step = 0; step < 30 && !::testing::Test::HasFailure(); ++step) {
                RandomMove(form, random);
                ExpectConsistentOptions(form);
            }
            if (::testing::Test::HasFailure())
                return;
        }
}

TEST(OptionInvariant, HoldsThroughLongClickSequencesFromStartUp)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        StartedForm started;
        TForm1& form = *started.form;
        for (int step = 0; step < 2000; ++step) {
            RandomMove(form, random);
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step));
            ExpectConsistentOptions(form);
            if (::testing::Test::HasFailure())
                return;
        }
    }
}

}  // namespace
