/*
 * Checks the helpers that open, close and empty the manual grid on a started form. Opening shows
 * the grid with its headers and takes the annuity off; closing hides it and leaves the cells
 * alone. The clearing test works out the expected cells just before the call and compares the
 * whole store, so a cell wrongly emptied shows up as surely as one left filled.
 */
#include "option_test_support.h"

#include "form/manual_grid_state.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(ManualGridState, OpeningTakesTheAnnuityOffAndClosingKeepsTheCells)
{
    StartedForm started;
    TForm1& form = *started.form;
    // Turns the annuity on, so that opening the grid has something to take off.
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

// Emptying rows stops where the grid's filled rows end; what it leaves must be what emptying
// every row to the last leaves.
TEST(ManualGridState, ClearingEmptiesEveryRowFromTheFirstAskedToTheLast)
{
    // The filled cells are written first, then the emptied ones are blanked: filling rows 40 and
    // 10 and blanking 40 leaves 10 as the last filled row. firstRow plays no part when amountsOnly
    // is set, because ClearManualAmounts takes no row.
    struct Case {
        const char* name;
        std::vector<std::array<int, 2>> filled;   // column, row
        std::vector<std::array<int, 2>> emptied;  // afterwards
        int firstRow;
        bool amountsOnly;
    };
    const Case cases[] = {
        {"nothing filled", {}, {}, ManualFirstRow, false},
        {"the last row filled", {{0, ManualLastRow}, {2, 2}}, {}, 3, false},
        {"rows above the first kept", {{0, 1}, {1, 2}, {2, 3}, {2, 4}}, {}, 3, false},
        {"the first row beyond the filled", {{2, 4}}, {}, 9, false},
        {"the last filled row emptied", {{2, 40}, {0, 10}}, {{2, 40}}, 2, false},
        {"amounts only", {{0, 5}, {1, 5}, {2, 5}, {2, ManualLastRow}}, {}, ManualFirstRow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedForm started;
        TForm1& form = *started.form;
        OpenManualGrid(form, ManualAmountHeader);
        TStringGrid& grid = form.StringGrid1;
        for (const auto& [col, row] : c.filled)
            grid.SetCell(col, row, "t" + std::to_string(row));
        for (const auto& [col, row] : c.emptied)
            grid.SetCell(col, row, "");
        // Must be built before the clearing call, since the cells to be kept are copied from the
        // grid as it stands.
        std::vector<std::string> expected;
        for (int row = 0; row < TStringGrid::StoreRows; ++row)
            for (int col = 0; col < grid.ColCount(); ++col) {
                // With firstRow 3, the cells in rows 3 and 4 are expected empty while those in
                // rows 1 and 2 keep their text. For amounts only, row 5 loses column 2 and keeps
                // columns 0 and 1.
                const bool cleared =
                    c.amountsOnly ? col == 2 && row >= ManualFirstRow : row >= c.firstRow;
                expected.push_back(cleared ? "" : grid.Cell(col, row));
            }
        if (c.amountsOnly)
            ClearManualAmounts(form);
        else
            ClearManualRows(form, c.firstRow);
        std::vector<std::string> cells;
        for (int row = 0; row < TStringGrid::StoreRows; ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                cells.push_back(grid.Cell(col, row));
        EXPECT_EQ(cells, expected);
        EXPECT_EQ(grid.Cell(2, 0), " Сумма платежа");
    }
}

}  // namespace
