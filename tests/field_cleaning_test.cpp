/*
 * Checks what the form's timer tick does to its input fields and buttons. Each test sets fields or
 * pictures, ticks, and reads back the cleaned text, the beeps, the notices and what is visible.
 * The tick corrects input after it is entered, so pasted text is covered as well as typed text,
 * and some corrections take more than one tick to finish. Calculated fields, such as the
 * commission amount and the end date, are brought into line on the same tick.
 */
#include "tick_fixture.h"

namespace {

using FieldCleaning = TickTest;

TEST_F(FieldCleaning, OnlyTheFirstTickAppliesTheInitialConditions)
{
    // The label still has its design-time caption here, so the weekday texts below come from the
    // Tick() in this test.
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

// A dropped character or a cap changes what the user pasted: a beep and one line that
// shows the before and after. Blanks, a point for the comma and the defaults of an
// emptied field change nothing worth telling.
TEST_F(FieldCleaning, PastedTextDefaultsAndLimits)
{
    // The pasted text is a std::string with a given length because some cases hold a NUL, where a
    // plain literal would end. Those literals are split before the 5, since \05 would be read as
    // one octal escape. Characters are dropped before a number is read: "1e308" becomes 1308 and
    // not a huge power of ten. The limit comes after that, so "185" in Edit4 becomes 100.
    struct Case {
        TEdit TForm1::*field;
        std::string pasted;
        const char* cleaned;
        int beeps;
        bool told;
    } cases[] = {
        {&TForm1::Edit2, "1a2", "12", 1, true},
        {&TForm1::Edit2, "1e308", "1308", 1, true},
        {&TForm1::Edit2, "1000.50", "1000,50", 0, false},
        {&TForm1::Edit2, "999999999999,99", "999999999999,99", 0, false},
        {&TForm1::Edit2, "1000000000000", "999999999999,99", 1, true},
        {&TForm1::Edit2, std::string(400, '9'), "999999999999,99", 1, true},
        {&TForm1::Edit2,
         std::string("12\0"
                     "5",
                     4),
         "125", 1, true},
        {&TForm1::Edit4, "18.5", "18,5", 0, false},
        {&TForm1::Edit4, "100", "100", 0, false},
        {&TForm1::Edit4, "185", "100", 1, true},
        {&TForm1::Edit4, "100,01", "100", 1, true},
        {&TForm1::Edit7, "1.5", "1,5", 0, false},
        {&TForm1::Edit2, "", "0", 0, false},
        {&TForm1::Edit1, "Иванов/Петров", "ИвановПетров", 1, true},
        {&TForm1::Edit1, "Ivanov/Petrov?", "IvanovPetrov", 1, true},
        {&TForm1::Edit1, std::string("Ив\0ан", 9), "Иван", 1, true},
        {&TForm1::Edit1, "Ivanov\tIvan", "IvanovIvan", 0, false},
        {&TForm1::Edit2, "1€2,5", "12,5", 1, true},
        {&TForm1::Edit5, "3 6\t5", "365", 0, false},
        {&TForm1::Edit5, "٣", "1", 1, true},  // an Arabic-Indic three is no digit here
        {&TForm1::Edit1, "Ivanov Иванов: <1|2>", "Ivanov Иванов: <1|2>", 0, false},
        {&TForm1::Edit1, "\"*,.?\\Имя☺", "Имя", 1,
         true},  // ☺ has no place in the record's code page
        {&TForm1::Edit4, "1-8,5%", "18,5", 1, true},
        {&TForm1::Edit4, "", "0", 0, false},
        {&TForm1::Edit6, "0", "1", 0, false},
        {&TForm1::Edit6, "", "1", 0, false},
        {&TForm1::Edit6, "45", "31", 1, true},
        {&TForm1::Edit6,
         std::string("1\0"
                     "5",
                     3),
         "15", 1, true},
        {&TForm1::Edit7, std::string("1\0", 2), "1", 1, true},
        {&TForm1::Edit7, "", "0", 0, false},
        {&TForm1::Edit7, "12", "10", 1, true},
        {&TForm1::Edit7, "9,99", "9,99", 0, false},
        {&TForm1::Edit3, "x0", "1", 1, true},
        {&TForm1::Edit3, "-5", "5", 1, true},
        {&TForm1::Edit5, "0", "1", 0, false},
    };
    for (const auto& c : cases) {
        // A new form for each case, so beeps and notices count from zero and no other field is
        // left changed.
        TickedForm t;
        TEdit& edit = t.f.*c.field;
        edit.SetText(c.pasted);
        t.Tick();
        EXPECT_EQ(edit.Text(), c.cleaned) << edit.Name << " " << c.pasted;
        EXPECT_EQ(t.host.Beeps, c.beeps) << edit.Name << " " << c.pasted;
        EXPECT_TRUE(t.host.Boxes.empty()) << edit.Name << " " << c.pasted;
        ASSERT_EQ(t.host.Notices.size(), c.told ? 1U : 0U) << edit.Name << " " << c.pasted;
        if (c.told) {
            // Only the part after the arrow is compared, as the text before it may hold characters
            // that the notice shows differently.
            EXPECT_NE(t.host.Notices[0].find(std::string("» → «") + c.cleaned + "»"),
                      std::string::npos)
                << t.host.Notices[0];
        }
        // Told once: the next tick finds nothing to clean.
        t.Tick();
        EXPECT_EQ(t.host.Notices.size(), c.told ? 1U : 0U) << edit.Name << " " << c.pasted;
    }
}

TEST_F(FieldCleaning, NoticeNamesEachChangedFieldInOneLine)
{
    Tick();
    f.Edit2.SetText("1e308");
    f.Edit4.SetText("185");
    Tick();
    ASSERT_EQ(host.Notices.size(), 1U);
    EXPECT_EQ(host.Notices[0], "Исправлено при вводе: Сумма кредита в рублях: «1e308» → «1308»; "
                               "Ставка по кредиту (%годовых): «185» → «100»");
    EXPECT_EQ(host.Beeps, 2);  // the dropped letter, and the rate's cap as ever

    // A control character shows as its picture: a NUL would cut the line short.
    f.Edit1.SetText(std::string("Ив\0ан", 9));
    Tick();
    // The host keeps earlier notices, so a count of two also shows that the first corrections were
    // not told again.
    ASSERT_EQ(host.Notices.size(), 2U);
    EXPECT_EQ(host.Notices[1], "Исправлено при вводе: Заемщик: «Ив␀ан» → «Иван»");
}

TEST_F(FieldCleaning, TermOverTheLimitBeepsAndStaysWithinIt)
{
    f.Edit5.SetText("10000");
    Tick();
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_EQ(f.Edit5.Text(), "9150");  // 14.05.2008 + 9150 = Thursday 02.06.2033
    // The end date follows the limited term, not the 10000 that was entered.
    EXPECT_EQ(Text(f.DateTimePicker2), "02.06.2033");
}

TEST_F(FieldCleaning, CommissionAmountFollowsAmountAndPerCent)
{
    // The commission is the amount times the per cent over 100, kept to two decimals: 12345,67 at
    // 1 gives 123,4567 and so 123,46. The halves 0,125 and 0,135 come out as 0,12 and 0,14, so a
    // half is not simply rounded up. An emptied amount counts as zero.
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
    // One tick makes one kind of correction: "012,345" first loses its zero and only on the next
    // tick its third decimal. Decimals are cut, not rounded, so 12,345 gives 12,34. The zero of
    // "0,5" stays because a comma follows it, and ",125" is not given one.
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
    // Hidden beforehand, so its return below must be the work of the tick.
    f.SpeedButton9.Visible = false;
    Tick();
    EXPECT_TRUE(f.SpeedButton8.Visible && f.SpeedButton4.Visible && f.SpeedButton6.Visible);
    EXPECT_TRUE(f.SpeedButton9.Visible);  // neither grid button showed
    EXPECT_EQ(f.SpeedButton8.Hint, " Удалить запись ООО Начальные условия ");
    EXPECT_EQ(f.SpeedButton4.Hint, " Сохранить запись ООО Начальные условия ");

    f.Edit1.SetText("");
    f.Edit2.SetText("");
    Tick();
    // The negated "or" demands that all three are hidden. SpeedButton9 stays, as it does not
    // depend on a borrower's name.
    EXPECT_FALSE(f.SpeedButton8.Visible || f.SpeedButton4.Visible || f.SpeedButton6.Visible);
    EXPECT_TRUE(f.SpeedButton9.Visible);
    EXPECT_EQ(f.Edit2.Text(), "0");
}

TEST_F(FieldCleaning, ArrowFollowsTheGridUnlessTheMouseIsOnIt)
{
    // The last case is the annuity, where neither arrow may show, whatever the state of the grid.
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
        // Sets the pictures as the grid and the mouse would leave them. In the annuity case this
        // shows Image1, and the tick has to hide it.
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
