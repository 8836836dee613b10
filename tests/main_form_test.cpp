/*
 * Checks the main form as CreateMainForm delivers it: its design values, what creation leaves in
 * Calc, how control events raise the change flags, and what the first timer tick does. Each test
 * gets its own host and form, so nothing carries over between tests. Time moves only when a test
 * calls Tick, and message boxes are collected in the host, which is why an empty Boxes list proves
 * that nobody was asked anything. The last test rebuilds a form in a used slot and compares it
 * with a fresh one through FormSnapshot.
 */
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "supervision/form_create.h"
#include "supervision/form_snapshot.h"

#include <gtest/gtest.h>

namespace {

struct MainFormTest : ::testing::Test {
    // Members are built in declaration order and destroyed in reverse, so the host exists before
    // the form is made from it and outlives it.
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
};

TEST_F(MainFormTest, DesignValuesThatRoutinesRelyOn)
{
    TForm1& f = *form;
    EXPECT_EQ(f.Caption, "Рсчет платежей по кредитной сделке");
    EXPECT_EQ(f.Edit5.Text(), "300");
    EXPECT_EQ(f.Edit4.Text(), "16");
    EXPECT_EQ(f.Edit3.Text(), "1");
    EXPECT_EQ(f.Edit7.Text(), "1");
    EXPECT_EQ(f.Edit6.Text(), "10");
    EXPECT_EQ(f.Edit1.Text(), "");
    EXPECT_EQ(f.Edit2.Text(), "");
    EXPECT_TRUE(f.Edit8.ReadOnly);
    EXPECT_EQ(DateToStr(f.DateTimePicker1.Date), "15.11.2006");
    EXPECT_EQ(DateToStr(f.DateTimePicker2.Date), "30.11.2006");
    EXPECT_EQ(DateToStr(f.DateTimePicker3.Date), "30.11.2006");
    for (auto* p : {&f.DateTimePicker1, &f.DateTimePicker2, &f.DateTimePicker3})
        EXPECT_EQ(DateToStr(p->MinDate), "01.01.1945");

    // Each row ties a spinner to its edit box, with its range and start position. The position
    // repeats the text checked above for the same box, such as 300 for Edit5, so a change to one
    // design value without the other fails here.
    struct Spin {
        TUpDown* spin;
        TEdit* edit;
        int min, max, pos;
    } spins[] = {{&f.UpDown2, &f.Edit5, 1, 9150, 300},
                 {&f.UpDown3, &f.Edit4, 0, 100, 16},
                 {&f.UpDown4, &f.Edit3, 1, 316, 1},
                 {&f.UpDown5, &f.Edit7, 0, 10, 1},
                 {&f.UpDown1, &f.Edit6, 1, 31, 10}};
    for (const auto& s : spins) {
        EXPECT_EQ(s.spin->Associate, s.edit) << s.spin->Name;
        EXPECT_EQ(s.spin->Min, s.min) << s.spin->Name;
        EXPECT_EQ(s.spin->Max, s.max) << s.spin->Name;
        EXPECT_EQ(s.spin->Position, s.pos) << s.spin->Name;
    }
}

TEST_F(MainFormTest, HintsKeepTheirBlanks)
{
    TForm1& f = *form;
    // The comparison is exact, so the blanks at both ends, and the wide gap inside the CheckBox2
    // caption below, must survive any edit of these literals.
    const std::pair<TControl*, const char*> hints[] = {
        {&f.SpeedButton1, " Показать все записи  "},
        {&f.SpeedButton4, " Сохранить запись "},
        {&f.SpeedButton10, " Закрыть ручную запись графика платежей  "},
        {&f.SpeedButton13, " Установка начальных условий "},
        {&f.Image2, " Исходные данные не корректны "},
        {&f.Image5, " Закрыть ручной ввод кредитных платежей "},
    };
    for (const auto& [control, hint] : hints)
        EXPECT_EQ(control->Hint, hint) << control->Name;
    EXPECT_EQ(f.CheckBox2.Caption, "День платежей в районе            числа месяца");
    EXPECT_EQ(f.CheckBox7.Caption, "Аннуитетный расчет платежей  выключен");
}

TEST_F(MainFormTest, HiddenAtStartAndCheckedStates)
{
    TForm1& f = *form;
    // The list type is spelled out because the addresses are of different control classes, from
    // which a bare braced list could not deduce one element type.
    for (TControl* c : std::initializer_list<TControl*>{
             &f.SpeedButton4, &f.SpeedButton8, &f.SpeedButton10, &f.Image3, &f.Image4, &f.Image5,
             &f.SpeedButton3, &f.SpeedButton12, &f.StringGrid1})
        EXPECT_FALSE(c->Visible) << c->Name;
    for (TControl* c : std::initializer_list<TControl*>{
             &f.SpeedButton1, &f.SpeedButton6, &f.SpeedButton9, &f.Image1, &f.Image2, &f.Edit6})
        EXPECT_TRUE(c->Visible) << c->Name;
    EXPECT_TRUE(f.CheckBox5.Checked());
    EXPECT_TRUE(f.CheckBox8.Checked());
    for (auto* c :
         {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3, &f.CheckBox4, &f.CheckBox6, &f.CheckBox7})
        EXPECT_FALSE(c->Checked()) << c->Name;
}

TEST_F(MainFormTest, GridShapeAndTabOrder)
{
    TForm1& f = *form;
    EXPECT_EQ(f.StringGrid1.ColCount(), 3);
    EXPECT_EQ(f.StringGrid1.RowCount, 312);
    EXPECT_EQ(f.StringGrid1.ColWidths(), (std::vector<int>{28, 69, 104}));
    // With 312 rows counted from 0 the last index would be 311, yet row 312 must also take a value
    // and give it back.
    f.StringGrid1.SetCell(2, 312, "1");
    EXPECT_EQ(f.StringGrid1.Cell(2, 312), "1");

    // Controls with a negative TabOrder are skipped. Sorting the pairs orders by tab number first;
    // only the names are then compared, so gaps between the numbers do not matter.
    std::vector<std::pair<int, std::string>> stops;
    for (TControl* c : f.Controls())
        if (c->TabOrder >= 0)
            stops.emplace_back(c->TabOrder, c->Name);
    std::sort(stops.begin(), stops.end());
    std::vector<std::string> order;
    for (auto& s : stops)
        order.push_back(s.second);
    EXPECT_EQ(
        order,
        (std::vector<std::string>{
            "Edit1",           "Edit2",           "DateTimePicker1", "Edit5",     "UpDown2",
            "DateTimePicker2", "DateTimePicker3", "Edit4",           "UpDown3",   "Edit3",
            "UpDown4",         "Edit7",           "UpDown5",         "Edit8",     "CheckBox7",
            "CheckBox4",       "CheckBox1",       "CheckBox5",       "CheckBox3", "CheckBox2",
            "Edit6",           "UpDown1",         "CheckBox6",       "CheckBox8", "StringGrid1"}));
}

TEST_F(MainFormTest, FormCreateSetsFlagsFolderAndWeekendCaption)
{
    // Nothing is called before these checks, so creating the form must itself have set the
    // folders, the flags and the caption.
    const CalcState& c = form->Calc;
    EXPECT_EQ(c.ProgramDir, "/opt/zorvenka/");
    EXPECT_EQ(c.Folders.Records, "/opt/zorvenka/zaem/");
    EXPECT_EQ(c.Folders.Report, "/opt/zorvenka/");
    EXPECT_EQ(c.EventsEnabled, 1);
    EXPECT_EQ(c.OptionSyncEnabled, 1);
    EXPECT_EQ(c.FirstTickDone, 0);
    // The flags hold 0 or 1, so a zero sum means that none of the three is set.
    EXPECT_EQ(c.IssueDateChanged + c.ReturnDateChanged + c.FirstPaymentChanged, 0);
    EXPECT_TRUE(form->Timer1.Enabled);
    EXPECT_EQ(form->Timer1.Interval, 100);
    EXPECT_EQ(form->CheckBox8.Caption, "Проверка выходных дней включена");
}

TEST(ProgramFolderOf, EndsWithExactlyOneSlash)
{
    // Everything up to the program's name is kept, with one slash at the end: a program directly
    // under the root gives "/", and a doubled slash before the name shrinks to one.
    EXPECT_EQ(ProgramFolderOf("/zorvenka"), "/");
    EXPECT_EQ(ProgramFolderOf("/opt/z/zorvenka"), "/opt/z/");
    EXPECT_EQ(ProgramFolderOf("/opt/z//zorvenka"), "/opt/z/");
}

TEST_F(MainFormTest, ChangeEventsSetTheirFlagsOnlyWhileEventsAreEnabled)
{
    TForm1& f = *form;
    CalcState& c = f.Calc;
    // 301 and 2 differ from the start values 300 and 1, so both calls really change the text.
    f.Edit5.SetText("301");
    f.Edit3.SetText("2");
    // Each picker gets a different activity and no new date, which shows that entering it,
    // releasing a key or opening its context menu is enough to raise the flag.
    f.DateTimePicker1.Raise(TDateTimePicker::Activity::Enter);
    f.DateTimePicker2.Raise(TDateTimePicker::Activity::KeyUp);
    f.DateTimePicker3.Raise(TDateTimePicker::Activity::ContextPopup);
    EXPECT_EQ(c.TermChanged, 1);
    EXPECT_EQ(c.DeferralChanged, 1);
    EXPECT_EQ(c.IssueDateChanged, 1);
    EXPECT_EQ(c.ReturnDateChanged, 1);
    EXPECT_EQ(c.FirstPaymentChanged, 1);

    // Cleared by hand, so that the checks below see only what happens while events are off.
    c.TermChanged = c.DeferralChanged = c.IssueDateChanged = c.ReturnDateChanged = 0;
    c.FirstPaymentChanged = 0;
    c.EventsEnabled = 0;
    f.Edit5.SetText("302");
    f.Edit3.SetText("3");
    f.DateTimePicker1.Raise(TDateTimePicker::Activity::Change);
    EXPECT_EQ(c.TermChanged + c.DeferralChanged + c.IssueDateChanged, 0);
    // The payment day's arrows count even while events are off.
    f.UpDown1.ClickArrow(true);
    EXPECT_EQ(c.FirstPaymentChanged, 1);
    // The start value 10 went up by one, so the arrow moves the number as well as raising the
    // flag.
    EXPECT_EQ(f.Edit6.Text(), "11");
}

}  // namespace

namespace {

TEST(Timer1Timer, FirstTickAppliesTheInitialConditionsOnce)
{
    ScriptedHost host;
    // The date must be fixed before the tick, which has to carry it into DateTimePicker1 in place
    // of the design date 15.11.2006.
    host.TodayValue = EncodeDate(2008, 5, 14);
    auto form = CreateMainForm(host);
    form->Timer1.Tick();
    EXPECT_EQ(form->Calc.FirstTickDone, 1);
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
    EXPECT_FALSE(form->Edit1.Text().empty());  // the sample borrower
    EXPECT_EQ(DateToStr(form->DateTimePicker1.Date), "14.05.2008");
    EXPECT_TRUE(host.Boxes.empty());  // no confirmation on the first tick

    // A name typed after the first tick shows whether the initial conditions are applied again: a
    // second run would replace it.
    form->Edit1.SetText("Другой");
    form->Timer1.Tick();
    EXPECT_EQ(form->Edit1.Text(), "Другой");

    // FirstTickDone goes back to 0 so that only EventsEnabled holds the tick back. If it is still
    // 0 afterwards, the tick stopped before the start-up work.
    form->Calc.EventsEnabled = 0;
    form->Calc.FirstTickDone = 0;
    form->Timer1.Tick();  // a tick while a command runs does nothing
    EXPECT_EQ(form->Calc.FirstTickDone, 0);
}

// A form built in a slot that held a used form is a fresh form in the same place: it shows
// what a fresh one shows, and its handlers act on it as a fresh one's do.
TEST(CreateMainFormIn, SlotThatHeldAUsedFormGetsAFreshOne)
{
    ScriptedHost host;
    host.TodayValue = EncodeDate(2008, 5, 14);
    std::optional<TForm1> slot;
    TForm1& used = CreateMainFormIn(slot, host);
    // These steps change controls, grid cells and Calc alike, so the rebuild has something to wipe
    // out in each of them.
    used.Timer1.Tick();
    used.Edit1.SetText("Заемщик");
    used.Edit2.SetText("150000");
    used.CheckBox8.Click();
    used.SpeedButton9.Click();  // the grid left open
    used.StringGrid1.SetCell(2, 1, "100");
    used.Timer1.Tick();
    // Kept for its address only: the form it points to is replaced by the next call.
    const TForm1* const place = &used;

    TForm1& again = CreateMainFormIn(slot, host);
    const auto fresh = CreateMainForm(host);
    EXPECT_EQ(&again, place);
    EXPECT_EQ(FormSnapshot(again), FormSnapshot(*fresh));
    // Both forms go through the same steps, so a handler still tied to the old form's state would
    // show up as a difference between the snapshots.
    for (TForm1* f : {&again, fresh.get()}) {
        f->Timer1.Tick();
        f->Edit2.SetText("2000");
        f->SpeedButton9.Click();
        f->StringGrid1.SetCell(2, 2, "50");
        f->Timer1.Tick();
    }
    EXPECT_EQ(FormSnapshot(again), FormSnapshot(*fresh));
    // Compared on their own, so that these two checks do not depend on what the snapshot text
    // includes.
    EXPECT_EQ(again.StringGrid1.CellRevision(), fresh->StringGrid1.CellRevision());
    EXPECT_EQ(again.Calc.ManualRepaidSum, fresh->Calc.ManualRepaidSum);
}

}  // namespace
