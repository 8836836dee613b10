#include "option_test_support.h"

#include "form/manual_grid_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ManualGridState, OpeningTakesTheAnnuityOffAndClosingKeepsTheCells)
{
    StartedForm started;
    TForm1& form = *started.form;
    form.CheckBox7.Click();

    OpenManualGrid(form, ManualAmountHeader);
    EXPECT_TRUE(IsManualGridOpen(form));
    EXPECT_FALSE(form.SpeedButton9.Visible);
    EXPECT_TRUE(form.StringGrid1.Visible && form.SpeedButton3.Visible &&
                form.SpeedButton12.Visible);
    EXPECT_EQ(form.StringGrid1.Cell(0, 0), " №");
    EXPECT_EQ(form.StringGrid1.Cell(1, 0), "Дата плат.");
    EXPECT_EQ(form.StringGrid1.Cell(2, 0), " Сумма платежа");
    // The annuity's own handler ran: month-end mode with whole roubles.
    EXPECT_EQ(CheckedBoxes(form), "168");

    form.StringGrid1.SetCell(2, 3, "250000");
    CloseManualGrid(form);
    EXPECT_FALSE(IsManualGridOpen(form));
    EXPECT_TRUE(form.SpeedButton9.Visible);
    EXPECT_FALSE(form.StringGrid1.Visible || form.SpeedButton3.Visible ||
                 form.SpeedButton12.Visible);
    EXPECT_EQ(form.StringGrid1.Cell(2, 3), "250000");
}

}  // namespace
