#include "platform/controls.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

namespace {

TEST(TEdit, ChangeEventOnlyForADifferentText)
{
    TEdit edit("Edit");
    int changes = 0;
    edit.OnChange = [&] { ++changes; };
    edit.SetText("12");
    edit.SetText("12");
    edit.SetText("");
    EXPECT_EQ(changes, 2);
}

TEST(TEdit, KeyFilterCanRefuseByZeroing)
{
    TEdit edit("Edit");
    edit.OnKeyPress = [](char32_t& key) {
        if (key == U'x')
            key = 0;
    };
    EXPECT_EQ(edit.KeyPress(U'x'), 0u);
    EXPECT_EQ(edit.KeyPress(U'ж'), U'ж');
}

TEST(TCheckBox, ClickEventWheneverTheStateChangesWhoeverSetsIt)
{
    TCheckBox box("CheckBox");
    std::vector<bool> seen;
    box.OnClick = [&] { seen.push_back(box.Checked()); };
    box.SetChecked(true);  // from code
    box.SetChecked(true);  // no change, no event
    box.Click();           // the user's click
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(TUpDown, ArrowStepsTheEditWithinItsRange)
{
    TEdit edit("Edit");
    TUpDown spin("UpDown");
    spin.Min = 1;
    spin.Max = 31;
    spin.Associate = &edit;
    int clicks = 0, changes = 0;
    spin.OnClick = [&] { ++clicks; };
    edit.OnChange = [&] { ++changes; };
    edit.SetText("30");
    changes = 0;
    spin.ClickArrow(true);
    EXPECT_EQ(edit.Text(), "31");
    spin.ClickArrow(true);
    EXPECT_EQ(edit.Text(), "31");
    edit.SetText("abc");
    spin.ClickArrow(false);
    EXPECT_EQ(edit.Text(), "1");
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(changes, 3);  // 31, abc, 1
}

TEST(TDateTimePicker, UserPickRaisesChangeAndRespectsTheEarliestDate)
{
    TDateTimePicker picker("Picker");
    picker.MinDate = EncodeDate(1945, 1, 1);
    picker.Date = EncodeDate(2006, 11, 15);
    std::vector<TDateTimePicker::Activity> seen;
    picker.OnActivity = [&](auto a) { seen.push_back(a); };
    picker.UserSetDate(EncodeDate(2006, 11, 15));
    picker.UserSetDate(EncodeDate(1900, 1, 1));
    EXPECT_EQ(picker.Date, EncodeDate(1945, 1, 1));
    picker.Raise(TDateTimePicker::Activity::Exit);
    EXPECT_EQ(seen,
              (std::vector{TDateTimePicker::Activity::Change, TDateTimePicker::Activity::Exit}));
}

TEST(TStringGrid, StoreTakesRow312AndRefusesBeyond)
{
    TStringGrid grid("Grid", 3, 312);
    grid.SetCell(2, 312, "5");
    EXPECT_EQ(grid.Cell(2, 312), "5");
    EXPECT_EQ(grid.Cell(0, 0), "");
    EXPECT_THROW(grid.SetCell(3, 1, "x"), std::out_of_range);
    EXPECT_THROW(grid.Cell(0, 313), std::out_of_range);
    EXPECT_THROW(grid.CellStamp(0, 313), std::out_of_range);
}

// A cell's stamp moves exactly when its text changes, to the grid's revision of that change.
TEST(TStringGrid, StampMovesOnlyWithTheCellsText)
{
    TStringGrid grid("Grid", 3, 312);
    EXPECT_EQ(grid.CellStamp(2, 5), 0u);
    grid.SetCell(2, 5, "7");
    const uint64_t first = grid.CellStamp(2, 5);
    EXPECT_EQ(first, grid.CellRevision());
    grid.SetCell(2, 5, "7");  // the same text
    grid.SetCell(1, 5, "x");  // a neighbour
    EXPECT_EQ(grid.CellStamp(2, 5), first);
    EXPECT_EQ(grid.CellStamp(1, 5), grid.CellRevision());
    grid.SetCell(2, 5, "");
    grid.SetCell(2, 5, "7");  // back to the old text: still a change
    EXPECT_GT(grid.CellStamp(2, 5), grid.CellStamp(1, 5));
    EXPECT_EQ(grid.CellStamp(2, 5), grid.CellRevision());
}

// A grid nobody wrote reads empty and unstamped everywhere and still refuses a cell beyond
// its store; emptying an empty cell is no change; the first text touches only its cell.
TEST(TStringGrid, UnwrittenGridReadsEmptyUntilTheFirstText)
{
    TStringGrid grid("Grid", 3, 312);
    const std::pair<int, int> cells[] = {{0, 0}, {1, 156}, {2, 312}};
    for (const auto& [col, row] : cells) {
        EXPECT_EQ(grid.Cell(col, row), "");
        EXPECT_EQ(grid.CellStamp(col, row), 0u);
        grid.SetCell(col, row, "");
    }
    EXPECT_EQ(grid.CellRevision(), 0u);
    EXPECT_THROW(grid.SetCell(3, 0, ""), std::out_of_range);
    EXPECT_THROW(grid.SetCell(0, 313, ""), std::out_of_range);
    EXPECT_THROW(grid.Cell(-1, 0), std::out_of_range);

    grid.SetCell(1, 156, "01.02.2007");
    EXPECT_EQ(grid.CellRevision(), 1u);
    for (const auto& [col, row] : cells) {
        const bool written = col == 1 && row == 156;
        EXPECT_EQ(grid.Cell(col, row), written ? "01.02.2007" : "");
        EXPECT_EQ(grid.CellStamp(col, row), written ? 1u : 0u);
    }
}

// Buttons and pictures are the commands; a check box or a spinner has a click of its own
// but is no command.
TEST(TControl, CommandClickIsTheClickOfButtonsAndPicturesOnly)
{
    TSpeedButton speed("SpeedButton1");
    TBitBtn bit("BitBtn1");
    TImage image("Image1");
    const std::pair<TControl*, TNotifyEvent*> commands[] = {
        {&speed, &speed.OnClick}, {&bit, &bit.OnClick}, {&image, &image.OnClick}};
    for (const auto& [control, click] : commands)
        EXPECT_EQ(control->CommandClick(), click) << control->Name;

    TCheckBox box("CheckBox1");
    TUpDown spinner("UpDown1");
    TEdit edit("Edit1");
    TLabel label("Label1");
    TStringGrid grid("StringGrid1", 3, 312);
    for (TControl* control : std::initializer_list<TControl*>{&box, &spinner, &edit, &label, &grid})
        EXPECT_EQ(control->CommandClick(), nullptr) << control->Name;
}

// The end of the filled rows only grows, and only with a text: every row from it on is empty.
TEST(TStringGrid, FilledRowsEndFollowsTheLastRowEverGivenAText)
{
    struct Step {
        int col, row;
        const char* text;
        int end;
    };
    const Step steps[] = {
        {2, 312, "", 0},                                 // an empty text into an empty cell
        {1, 5, "x", 6},  {0, 3, "y", 6}, {1, 5, "", 6},  // emptied: the row may be filled again
        {2, 0, "h", 6},  {2, 7, "", 6},  {2, 7, "1", 8}, {0, 312, "z", 313},
    };
    TStringGrid grid("Grid", 3, 312);
    EXPECT_EQ(grid.FilledRowsEnd(), 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.col) + "," + std::to_string(step.row) + " '" + step.text +
                     "'");
        grid.SetCell(step.col, step.row, step.text);
        EXPECT_EQ(grid.FilledRowsEnd(), step.end);
        for (int row = grid.FilledRowsEnd(); row < TStringGrid::StoreRows; ++row)
            for (int col = 0; col < 3; ++col)
                ASSERT_EQ(grid.Cell(col, row), "") << col << "," << row;
    }
}

TEST(ScriptedHost, RecordsBoxesAndAnswersInOrder)
{
    ScriptedHost host;
    host.Answers = {MsgResult::No};
    EXPECT_EQ(host.MessageBox(MsgKind::Warning, MsgButtons::YesNo, "a"), MsgResult::No);
    EXPECT_EQ(host.MessageBox(MsgKind::Warning, MsgButtons::YesNo, "b"), MsgResult::Yes);
    EXPECT_EQ(host.MessageBox(MsgKind::Error, MsgButtons::NoOk, "c"), MsgResult::No);
    host.Beep();
    ASSERT_EQ(host.Boxes.size(), 3u);
    EXPECT_EQ(host.Boxes[2].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[1].Text, "b");
    EXPECT_EQ(host.Beeps, 1);

    TOpenDialog dialog("OpenDialog1");
    dialog.Title = "t";
    host.DialogAnswers = {std::string("/x/a.kvt")};
    EXPECT_TRUE(dialog.Execute(host));
    EXPECT_EQ(dialog.FileName, "/x/a.kvt");
    EXPECT_FALSE(dialog.Execute(host));
    EXPECT_EQ(host.Dialogs.at(0).Title, "t");
}

}  // namespace
