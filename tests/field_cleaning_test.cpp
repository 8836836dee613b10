#include "tick_fixture.h"

namespace {

using FieldCleaning = TickTest;

TEST_F(FieldCleaning, OnlyTheFirstTickAppliesTheInitialConditions)
{
    EXPECT_EQ(f.Label12.Caption, "Label12");  // weekdays appear from the second tick on
    EXPECT_EQ(f.Edit8.Text(), "");
    Tick();
    EXPECT_EQ(f.Label12.Caption, "Среда");        // 14.05.2008
    EXPECT_EQ(f.Label13.Caption, "Четверг");      // 14.05.2009
    EXPECT_EQ(f.Label14.Caption, "Понедельник");  // 30.06.2008
    EXPECT_EQ(f.Edit8.Text(), "10000");
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(FieldCleaning, PastedTextDefaultsAndLimits)
{
    struct Case {
        TEdit TForm1::*field;
        std::string pasted;
        const char* cleaned;
        int beeps;
    } cases[] = {
        {&TForm1::Edit2, "1a2", "12", 0},
        {&TForm1::Edit2, "1000.50", "1000,50", 0},
        {&TForm1::Edit2, "999999999999,99", "999999999999,99", 0},
        {&TForm1::Edit2, "1000000000000", "999999999999,99", 1},
        {&TForm1::Edit2, std::string(400, '9'), "999999999999,99", 1},
        {&TForm1::Edit4, "18.5", "18,5", 0},
        {&TForm1::Edit4, "100", "100", 0},
        {&TForm1::Edit4, "185", "100", 1},
        {&TForm1::Edit4, "100,01", "100", 1},
        {&TForm1::Edit7, "1.5", "1,5", 0},
        {&TForm1::Edit2, "", "0", 0},
        {&TForm1::Edit1, "Иванов/Петров", "ИвановПетров", 0},
        {&TForm1::Edit1, "Ivanov/Petrov?", "IvanovPetrov", 0},
        {&TForm1::Edit2, "1€2,5", "12,5", 0},
        {&TForm1::Edit5, "3 6\t5", "365", 0},
        {&TForm1::Edit1, "Ivanov Иванов: <1|2>", "Ivanov Иванов: <1|2>", 0},
        {&TForm1::Edit1, "\"*,.?\\Имя☺", "Имя", 0},  // ☺ has no place in the record's code page
        {&TForm1::Edit4, "1-8,5%", "18,5", 0},
        {&TForm1::Edit4, "", "0", 0},
        {&TForm1::Edit6, "0", "1", 0},
        {&TForm1::Edit6, "", "1", 0},
        {&TForm1::Edit6, "45", "31", 1},
        {&TForm1::Edit7, "", "0", 0},
        {&TForm1::Edit7, "12", "10", 1},
        {&TForm1::Edit7, "9,99", "9,99", 0},
        {&TForm1::Edit3, "x0", "1", 0},
        {&TForm1::Edit5, "0", "1", 0},
    };
    for (const auto& c : cases) {
        TickedForm t;
        TEdit& edit = t.f.*c.field;
        edit.SetText(c.pasted);
        t.Tick();
        EXPECT_EQ(edit.Text(), c.cleaned) << edit.Name << " " << c.pasted;
        EXPECT_EQ(t.host.Beeps, c.beeps) << edit.Name << " " << c.pasted;
        EXPECT_TRUE(t.host.Boxes.empty()) << edit.Name << " " << c.pasted;
    }
}

TEST_F(FieldCleaning, TermOverTheLimitBeepsAndStaysWithinIt)
{
    f.Edit5.SetText("10000");
    Tick();
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_EQ(f.Edit5.Text(), "9150");  // 14.05.2008 + 9150 = Thursday 02.06.2033
    EXPECT_EQ(Text(f.DateTimePicker2), "02.06.2033");
}

TEST_F(FieldCleaning, CommissionAmountFollowsAmountAndPerCent)
{
    struct Case {
        const char* amount;
        const char* percent;
        const char* commission;
    } cases[] = {{"1000", "1", "10"},
                 {"12345,67", "1", "123,46"},
                 {"", "1", "0"},
                 {"100", "0,125", "0,12"},
                 {"100", "0,135", "0,14"}};
    for (const auto& c : cases) {
        f.Edit2.SetText(c.amount);
        f.Edit7.SetText(c.percent);
        Tick();
        EXPECT_EQ(f.Edit8.Text(), c.commission) << c.amount << " x " << c.percent;
    }
}

TEST_F(FieldCleaning, AmountLosesOneLeadingZeroAndExtraDecimalsPerTick)
{
    struct Case {
        const char* typed;
        std::vector<std::string> ticks;
    } cases[] = {
        {"007", {"07", "7"}},
        {"0,5", {"0,5"}},
        {",125", {",12"}},
        {"12,345", {"12,34"}},
        {"012,345", {"12,345", "12,34"}},
    };
    for (const auto& c : cases) {
        f.Edit2.SetText(c.typed);
        for (const std::string& expected : c.ticks) {
            Tick();
            EXPECT_EQ(f.Edit2.Text(), expected) << c.typed;
        }
    }
}

TEST_F(FieldCleaning, RecordButtonsNeedABorrower)
{
    f.SpeedButton9.Visible = false;
    Tick();
    EXPECT_TRUE(f.SpeedButton8.Visible && f.SpeedButton4.Visible && f.SpeedButton6.Visible);
    EXPECT_TRUE(f.SpeedButton9.Visible);  // neither grid button showed
    EXPECT_EQ(f.SpeedButton8.Hint, " Удалить запись ООО Начальные условия ");
    EXPECT_EQ(f.SpeedButton4.Hint, " Сохранить запись ООО Начальные условия ");

    f.Edit1.SetText("");
    f.Edit2.SetText("");
    Tick();
    EXPECT_FALSE(f.SpeedButton8.Visible || f.SpeedButton4.Visible || f.SpeedButton6.Visible);
    EXPECT_TRUE(f.SpeedButton9.Visible);
    EXPECT_EQ(f.Edit2.Text(), "0");
}

TEST_F(FieldCleaning, ArrowFollowsTheGridUnlessTheMouseIsOnIt)
{
    struct Case {
        bool annuity, gridOpen, hovering;
        bool image1, image3;
    } cases[] = {
        {false, false, false, true, false},
        {false, false, true, false, false},  // Image4 shows under the mouse
        {false, true, false, false, true},
        {false, true, true, false, false},  // Image5 shows under the mouse
        {true, false, false, false, false},
    };
    for (const auto& c : cases) {
        LoadOptions(f,
                    c.annuity
                        ? DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true}
                        : DealOptions{.MonthEnd = true, .WeekendCheck = true},
                    c.gridOpen);
        f.Image1.Visible = !c.gridOpen && !c.hovering;
        f.Image3.Visible = c.gridOpen && !c.hovering;
        f.Image4.Visible = c.hovering && !c.gridOpen;
        f.Image5.Visible = c.hovering && c.gridOpen;
        Tick();
        EXPECT_EQ(f.Image1.Visible, c.image1) << c.annuity << c.gridOpen << c.hovering;
        EXPECT_EQ(f.Image3.Visible, c.image3) << c.annuity << c.gridOpen << c.hovering;
    }
}

}  // namespace
