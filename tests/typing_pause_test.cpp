#include "supervision/typing_pause.h"
#include "tick_fixture.h"

#include <optional>

namespace {

using TypingPauseTest = TickTest;

struct Typed {
    TEdit TForm1::*field;
    std::u32string keys;
    const char* settled;  // what the field holds once the tick has had its turn
    int beeps;
};

// Everything the tick keeps in line, to compare two forms.
std::vector<std::string> Input(TForm1& f)
{
    std::vector<std::string> input;
    for (TEdit* e :
         {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7, &f.Edit8})
        input.push_back(e->Name + "=" + e->Text());
    for (TDateTimePicker* p : {&f.DateTimePicker1, &f.DateTimePicker2, &f.DateTimePicker3})
        input.push_back(p->Name + "=" + DateToStr(p->Date));
    return input;
}

// Typed key by key at a user's pace, a number ends as if it had been entered whole and
// settled by the tick once: the tick never rewrites the first digits under the next ones.
TEST(TypingPause, TypedFieldSettlesAsIfEnteredWhole)
{
    const Typed cases[] = {
        {&TForm1::Edit5, U"500", "502", 0},  // 26.09.2009 is a Saturday: Monday 28.09.2009
        {&TForm1::Edit5, U"180", "180", 0},
        {&TForm1::Edit5, U"9000", "9000", 0},
        {&TForm1::Edit3, U"12", "12", 0},
        {&TForm1::Edit2, U"1000.50", "1000,50", 0},
        {&TForm1::Edit2, U"250000", "250000", 0},
        {&TForm1::Edit4, U"18.5", "18,5", 0},
        {&TForm1::Edit4, U"185", "100", 1},
        {&TForm1::Edit7, U"1.5", "1,5", 0},
        {&TForm1::Edit6, U"25", "25", 0},
        {&TForm1::Edit6, U"a", "10", 0},  // refused by the key filter
    };
    for (const Typed& c : cases) {
        const std::string whole = CodePointsToUtf8(c.keys);
        TickedForm typed;
        typed.Tick();
        typed.TypeOver(typed.f.*c.field, c.keys);
        typed.Wait(TypingPause + 300);

        TickedForm entered;  // what passes the filter, entered at once as a paste would be
        entered.Tick();
        std::u32string passed;
        for (const char32_t key : c.keys)
            if (const char32_t p = (entered.f.*c.field).KeyPress(key))
                passed += p;
        if (!passed.empty())
            (entered.f.*c.field).SetText(CodePointsToUtf8(passed));
        entered.Tick(10);

        EXPECT_EQ((typed.f.*c.field).Text(), c.settled) << whole;
        EXPECT_EQ(Input(typed.f), Input(entered.f)) << whole;
        EXPECT_EQ(typed.host.Beeps, c.beeps) << whole;
        EXPECT_TRUE(typed.host.Boxes.empty()) << whole;
    }
}

TEST_F(TypingPauseTest, TickWaitsForThePauseOrForTheUserToLeave)
{
    Tick();
    const std::string returnDate = Text(f.DateTimePicker2);
    f.Edit5.UserEdit("5", host.Clock);
    Wait(TypingPause - 100);
    EXPECT_EQ(f.Edit5.Text(), "5");
    EXPECT_EQ(Text(f.DateTimePicker2), returnDate);
    Wait(100);
    EXPECT_EQ(Text(f.DateTimePicker2), "19.05.2008");  // 14.05.2008 + 5, a Monday

    f.Edit5.UserEdit("30", host.Clock);
    Tick();
    EXPECT_EQ(Text(f.DateTimePicker2), "19.05.2008");
    f.Edit5.UserLeft();  // Enter, Tab or a click elsewhere
    Tick();
    EXPECT_EQ(Text(f.DateTimePicker2), "13.06.2008");
}

TEST_F(TypingPauseTest, GridCellIsLeftAloneWhileTyped)
{
    Tick();
    LoadOptions(f, DealOptions{.MonthEnd = true, .WeekendCheck = true}, true);
    Tick();
    f.StringGrid1.UserEditCell(2, 1, "0", host.Clock);
    Tick();
    f.StringGrid1.UserEditCell(2, 1, "05", host.Clock);
    Tick();
    EXPECT_EQ(f.StringGrid1.Cell(2, 1), "05");
    f.StringGrid1.UserLeft();
    Tick();
    EXPECT_EQ(f.StringGrid1.Cell(2, 1), "5");  // one leading zero per tick, as ever
}

// A command given while a field is still being typed reads the form as the tick settles it.
TEST_F(TypingPauseTest, CommandFinishesTheTypingFirst)
{
    Tick();
    f.Edit2.UserEdit("2000000", host.Clock);
    f.Edit5.UserEdit("30", host.Clock);
    f.SpeedButton12.Click();  // clear payments
    EXPECT_FALSE(UserIsTyping(f));
    EXPECT_EQ(f.Edit8.Text(), "20000");  // 1 % of the new amount
    EXPECT_EQ(Text(f.DateTimePicker2), "13.06.2008");
    EXPECT_EQ(f.Calc.EventsEnabled, 1);
}

// Every button and picture of the window finishes the typing before its command runs; a
// check box or a spinner is no command and runs while the user is still typing.
TEST(TypingPause, EveryButtonAndPictureOfTheWindowFinishesTheTyping)
{
    ScriptedHost host;
    TForm1 f(host);
    std::optional<bool> typingSeen;  // what the bound click saw; empty when it did not run
    const auto look = [&] { typingSeen = UserIsTyping(f); };
    const std::vector<TSpeedButton*> buttons = {
        &f.SpeedButton1,  &f.SpeedButton4,  &f.SpeedButton8, &f.SpeedButton11, &f.SpeedButton6,
        &f.SpeedButton9,  &f.SpeedButton10, &f.SpeedButton7, &f.SpeedButton2,  &f.SpeedButton5,
        &f.SpeedButton13, &f.SpeedButton3,  &f.SpeedButton12};
    const std::vector<TImage*> pictures = {&f.Image2, &f.Image1, &f.Image3, &f.Image4, &f.Image5};
    for (TSpeedButton* b : buttons)
        b->OnClick = look;
    for (TImage* i : pictures) {
        i->OnClick = look;
        i->Enabled = true;
    }
    f.CheckBox7.OnClick = look;
    f.UpDown2.OnClick = look;
    BindTypingPause(f);

    const auto clickWhileTyping = [&](const std::function<void()>& click) {
        f.Edit5.UserEdit(f.Edit5.Text() + "1", host.Clock);
        typingSeen.reset();
        click();
        return typingSeen;
    };
    for (TSpeedButton* b : buttons)
        EXPECT_EQ(clickWhileTyping([b] { b->Click(); }), false) << b->Name;
    for (TImage* i : pictures)
        EXPECT_EQ(clickWhileTyping([i] { i->Click(); }), false) << i->Name;
    EXPECT_EQ(clickWhileTyping([&] { f.CheckBox7.Click(); }), true);
    EXPECT_EQ(clickWhileTyping([&] { f.UpDown2.ClickArrow(true); }), true);
}

}  // namespace
