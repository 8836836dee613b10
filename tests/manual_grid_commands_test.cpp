/*
 * Exercises the commands that open, close, clear and type into the manual payment grid. The tool
 * bar route checks its conditions and asks first, while the arrow images open and close the grid
 * at once. GridOpen and VisibleArrows boil the visibility of many controls down to one answer
 * each, which the tests compare after each step. Answers to message boxes are queued in the host
 * before the click that needs them.
 */
#include "app/main_form.h"
#include "manual/manual_grid_commands.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

namespace {

struct ManualGridTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);

    bool GridOpen() const
    {
        const TForm1& f = *form;
        // SpeedButton10 is taken as the measure and the others are checked against it, so each
        // call also tests that they switch together. SpeedButton9 is the opposite: it shows only
        // while the grid is closed.
        const bool open = f.SpeedButton10.Visible;
        EXPECT_EQ(f.StringGrid1.Visible, open);
        EXPECT_EQ(f.SpeedButton3.Visible, open);
        EXPECT_EQ(f.SpeedButton12.Visible, open);
        EXPECT_EQ(f.SpeedButton9.Visible, !open);
        return open;
    }
    // Joins the names of all visible arrows, so expecting "Image3" also proves that the other
    // three are hidden.
    std::string VisibleArrows() const
    {
        std::string names;
        for (const TImage* i : {&form->Image1, &form->Image3, &form->Image4, &form->Image5})
            if (i->Visible)
                names += i->Name;
        return names;
    }
};

TEST_F(ManualGridTest, ToolBarOpenAsksAndChecks)
{
    form->Edit2.SetText("1000");
    // One No is queued for one question. The second click finds the queue used up and the grid
    // opens, so the test relies on the host agreeing when it has no answer left.
    host.Answers = {MsgResult::No};
    SpeedButton9Click(*form);
    EXPECT_FALSE(GridOpen());
    EXPECT_EQ(host.Boxes.at(0).Text, "Открыть ручную запись графика платежей?\r\n");
    EXPECT_EQ(host.Boxes.at(0).Kind, MsgKind::Warning);

    SpeedButton9Click(*form);
    EXPECT_TRUE(GridOpen());
    EXPECT_EQ(VisibleArrows(), "Image3");
    EXPECT_EQ(form->StringGrid1.Cell(0, 0), " №");
    EXPECT_EQ(form->StringGrid1.Cell(1, 0), "Дата плат.");
    EXPECT_EQ(form->StringGrid1.Cell(2, 0), " Сумма платежа");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);

    host.Answers = {MsgResult::No};
    SpeedButton10Click(*form);
    EXPECT_TRUE(GridOpen());
    SpeedButton10Click(*form);
    EXPECT_FALSE(GridOpen());
    EXPECT_EQ(VisibleArrows(), "Image1");
    EXPECT_EQ(host.Boxes.back().Text, "Закрыть ручную запись графика платежей?\r\n");
}

TEST_F(ManualGridTest, ToolBarOpenRefusedForAnnuityOrMissingAmount)
{
    SpeedButton9Click(*form);  // amount empty
    EXPECT_FALSE(GridOpen());
    EXPECT_EQ(host.Boxes.back().Text, "У Вас нет суммы кредита!\r\n");
    EXPECT_EQ(host.Boxes.back().Kind, MsgKind::Error);

    host.Boxes.clear();
    // With an amount entered, the annuity is the only reason left to refuse.
    form->Edit2.SetText("1000");
    form->CheckBox7.Click();
    SpeedButton9Click(*form);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Information);
    // rfind limited to position 0 matches only at the start, so this checks how the message begins
    // and leaves the rest open.
    EXPECT_EQ(host.Boxes[0].Text.rfind("При аннуитетных платежах опция ручного ввод графика "
                                       "платежей не написана!\r\n",
                                       0),
              0u);
    EXPECT_FALSE(GridOpen());
}

TEST_F(ManualGridTest, ArrowsOpenAndCloseAtOnceAndKeepTheAmounts)
{
    // Hovering swaps the arrow for its partner: Image1 for Image4 while the grid is closed, Image3
    // for Image5 while it is open. Moving over another control, such as Label14 or Edit4, swaps it
    // back. A click leaves the hovered arrow of the new state.
    form->Image1.MouseMove();
    EXPECT_EQ(VisibleArrows(), "Image4");
    form->Image4.Click();  // no amount needed, no question
    EXPECT_TRUE(GridOpen());
    EXPECT_TRUE(form->Calc.EventsEnabled);
    EXPECT_EQ(VisibleArrows(), "Image5");
    EXPECT_TRUE(host.Boxes.empty());

    form->StringGrid1.SetCell(2, 1, "500");
    form->Label14.MouseMove();
    EXPECT_EQ(VisibleArrows(), "Image3");
    form->Image3.MouseMove();
    form->Image5.Click();
    EXPECT_FALSE(GridOpen());
    EXPECT_EQ(VisibleArrows(), "Image4");
    form->Edit4.MouseMove();
    EXPECT_EQ(VisibleArrows(), "Image1");
    form->Image1.MouseMove();
    form->Image4.Click();
    EXPECT_EQ(form->StringGrid1.Cell(2, 1), "500");
}

TEST_F(ManualGridTest, SyncHidesEveryArrowUnderTheAnnuity)
{
    form->CheckBox7.Click();
    // Shown by hand so that the mouse move has an arrow to hide.
    form->Image1.Visible = true;
    form->OnMouseMove();
    EXPECT_EQ(VisibleArrows(), "");
}

TEST_F(ManualGridTest, ClearPaymentsEmptiesOnlyTheAmounts)
{
    TStringGrid& g = form->StringGrid1;
    g.SetCell(0, 1, "1");
    g.SetCell(1, 1, "15.12.2006");
    g.SetCell(2, 1, "100");
    // Row 2 stands for the balance line: its amount is emptied like the others, but its label must
    // stay.
    g.SetCell(1, 2, "  Баланс");
    g.SetCell(2, 2, "0");
    g.SetCell(2, 312, "7");
    SpeedButton12Click(*form);
    EXPECT_EQ(g.Cell(2, 1), "");
    EXPECT_EQ(g.Cell(2, 2), "");
    EXPECT_EQ(g.Cell(2, 312), "");
    EXPECT_EQ(g.Cell(0, 1), "1");
    EXPECT_EQ(g.Cell(1, 2), "  Баланс");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

TEST_F(ManualGridTest, TypingOnlyInTheAmountColumn)
{
    TStringGrid& g = form->StringGrid1;
    // Key 8 is the backspace, which is refused outside the amount column too. KeyPress returns the
    // character to insert, or zero when the key is swallowed.
    struct Case {
        int col;
        char32_t key;
        bool accepted;
    } cases[] = {
        {2, U'5', true},  {2, U',', true},  {2, U'.', true},  {2, 8, true},
        {2, U'-', false}, {2, U'a', false}, {2, U'ж', false}, {0, U'1', false},
        {0, 8, false},    {1, U'1', false}, {1, 8, false},
    };
    for (const auto& c : cases) {
        g.Col = c.col;
        // The key is printed as a number because C++20 has no output of char32_t to a narrow
        // stream.
        EXPECT_EQ(g.KeyPress(c.key) != 0, c.accepted) << c.col << " " << uint32_t(c.key);
    }
    g.Col = 2;
    EXPECT_EQ(g.KeyPress(U'.'), U',');  // the decimal comma
}

}  // namespace
