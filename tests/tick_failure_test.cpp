#include "platform/convert_error.h"
#include "supervision/typing_pause.h"
#include "tick_fixture.h"

namespace {

struct TickFailureTest : TickTest {
    // One tick that may fail; the box the window would show, or "" when the tick passed or
    // ended quietly. The window lets the form work again once the box is closed.
    std::string BoxOfTick()
    {
        try {
            Tick();
        } catch (const EConvertError& error) {
            f.Calc.EventsEnabled = 1;
            return error.what();
        }
        return "";
    }

    // The boxes of count ticks.
    std::vector<std::string> BoxesOfTicks(int count)
    {
        std::vector<std::string> boxes;
        for (int i = 0; i < count; ++i)
            if (std::string box = BoxOfTick(); !box.empty())
                boxes.push_back(box);
        return boxes;
    }
};

// With the annuity on the first-repayment stage runs on every tick, and a payment day
// without digits fails it every time: one box naming the field, then the form works on.
TEST_F(TickFailureTest, UnreadablePaymentDayIsReportedOnceWhateverElseChanges)
{
    Tick();
    LoadOptions(f, DealOptions{.Annuity = true, .WeekendCheck = true});
    Tick();
    f.Edit6.SetText("a");  // pasted: the key filter takes digits only
    const auto first = BoxesOfTicks(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].rfind("День платежей\r\n\"0.", 0), 0u) << first[0];
    EXPECT_NE(first[0].find("\" не является правильной датой"), std::string::npos) << first[0];

    f.Image1.MouseMove();  // the arrow under the mouse
    f.MouseMove();
    EXPECT_TRUE(BoxesOfTicks(3).empty());
    TypeOver(f.Edit2, U"200000");  // keys typed meanwhile all arrive
    Wait(TypingPause);
    EXPECT_TRUE(BoxesOfTicks(3).empty());
    EXPECT_EQ(f.Edit2.Text(), "200000");
    EXPECT_EQ(f.Edit8.Text(), "2000");  // cleaning, before the failing stage, went on

    f.Edit6.SetText("b");  // another text: a new box
    EXPECT_EQ(BoxesOfTicks(3).size(), 1u);
    f.Edit6.SetText("15");
    EXPECT_TRUE(BoxesOfTicks(3).empty());
    EXPECT_EQ(f.Calc.EventsEnabled, 1);
}

// The tick tidies a pasted amount one step at a time; the steps are its own doing, not new
// input, so one paste gives one box.
TEST_F(TickFailureTest, PastedGridAmountIsReportedOnceWhileTheTickTidiesIt)
{
    Tick();
    LoadOptions(f, DealOptions{.MonthEnd = true, .WeekendCheck = true}, true);
    Tick();
    f.StringGrid1.SetCell(2, 2, "0001,2,345");
    const auto boxes = BoxesOfTicks(8);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Сумма плат. № 2\r\n\"001,2,345\" не является правильным числом");
    EXPECT_EQ(f.StringGrid1.Cell(2, 2), "1,2,34");
}

TEST_F(TickFailureTest, BoxNamesTheFieldTheTickCouldNotRead)
{
    struct Case {
        TEdit TForm1::*field;
        const char* text;
        const char* box;
    } cases[] = {
        {&TForm1::Edit2, "1,2,3",
         "Сумма кредита в рублях\r\n\"1,2,3\" не является правильным числом"},
        {
            &TForm1::Edit4,
            "1,2",
            "",
        },  // a rate with one comma reads fine
        {&TForm1::Edit4, ",",
         "Ставка по кредиту (%годовых)\r\n\",\" не является правильным числом"},
        {&TForm1::Edit7, "1a", "% комиссии за сделку\r\n\"1a\" не является правильным числом"},
    };
    for (const Case& c : cases) {
        TickedForm t;
        t.Tick();
        (t.f.*c.field).SetText(c.text);
        std::string box;
        try {
            t.Tick();
        } catch (const EConvertError& error) {
            box = error.what();
        }
        EXPECT_EQ(box, c.box) << c.text;
    }
}

}  // namespace

// A load's box is open and the form is enabled again (the load is done): the tick that
// would fail waits till the box closes, then tells its failure in a box of its own.
TEST_F(TickFailureTest, TheTickNeverShowsABoxOverAnother)
{
    Tick();
    f.Edit6.SetText("a");
    std::vector<std::string> boxesWhileOpen;
    host.WhileBoxOpen = [&] {
        const auto boxes = BoxesOfTicks(3);
        boxesWhileOpen.insert(boxesWhileOpen.end(), boxes.begin(), boxes.end());
    };
    LoadOptions(f, DealOptions{.Annuity = true, .WeekendCheck = true});
    host.MessageBox(MsgKind::Information, MsgButtons::Ok, "Запись ~Иванов~ извлечена !");
    EXPECT_TRUE(boxesWhileOpen.empty());
    host.WhileBoxOpen = nullptr;
    EXPECT_EQ(BoxesOfTicks(1).size(), 1u);
}
