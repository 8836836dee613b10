// The tick's last stages take shortcuts: the terms check is not run a second time, an
// unchanged form takes the mirror's and the balance check's last results, and rows nobody
// touched are neither rewritten nor parsed again. All must leave exactly what running
// everything again leaves.
#include "app/main_form.h"
#include "core/loan_terms.h"
#include "form/manual_grid_state.h"
#include "manual/manual_grid_commands.h"
#include "manual/manual_schedule_mirror.h"
#include "platform/convert_error.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "supervision/grid_stage.h"
#include "supervision/readiness.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The form the stages leave, as far as anything reads it later.
std::string Outcome(const TForm1& f)
{
    const CalcState& c = f.Calc;
    std::string s;
    for (int row = 0; row < TStringGrid::StoreRows; ++row)
        for (int col = 0; col < 3; ++col)
            s += f.StringGrid1.Cell(col, row) + '|';
    s += f.Image2.Hint + (f.Image2.Enabled ? "1" : "0") +
         std::to_string(static_cast<int>(f.Image2.Cursor));
    for (uint16_t v : {c.IssueYear, c.IssueMonth, c.IssueDay, c.ReturnYear, c.ReturnMonth,
                       c.ReturnDay, c.FirstPaymentYear, c.FirstPaymentMonth, c.FirstPaymentDay,
                       c.WorkYear, c.WorkMonth, c.WorkDay, c.PayDay})
        s += std::to_string(v) + ',';
    for (uint16_t days : c.MonthDays)
        s += std::to_string(days) + ',';
    s += std::to_string(c.TermYears) + ',' + std::to_string(c.ScheduleStart) + ',' +
         std::to_string(c.ManualRepaidSum) + ',' + std::to_string(c.EventsEnabled) + ',' +
         std::to_string(c.YearDays) + ',' + c.WorkText + ',' + c.LineText + ',' + c.IoStep;
    for (int r = 0; r <= ScheduleYears; ++r)
        for (int m = 0; m <= TotalColumn; ++m)
            s += std::to_string(c.SchedDate[r][m]) + ',';
    return s;
}

// Where two outcomes part, with a little of each around it; empty when they are equal.
std::string Difference(const std::string& a, const std::string& b)
{
    if (a == b)
        return "";
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const size_t from = i < 60 ? 0 : i - 60;
    return "at " + std::to_string(i) + ":\n  " + a.substr(from, 120) + "\n  " + b.substr(from, 120);
}

struct Pair {
    ScriptedHost host;
    std::unique_ptr<TForm1> shortcut = CreateMainForm(host);
    std::unique_ptr<TForm1> full = CreateMainForm(host);

    // The stages once on each form: with the shortcuts, and everything run again.
    bool Run()
    {
        if (!CheckLoanTerms(*shortcut, 0) || !CheckLoanTerms(*full, 0))
            return false;
        MirrorAndShowReadiness(*shortcut, ReadDealTerms(*shortcut, ManualAmountsReading::Skip));
        full->Calc.ManualMemo = {};
        MirrorManualSchedule(*full);
        ShowReadiness(*full, DataReady(*full));
        return true;
    }
};

TEST(GridStage, ShortcutsLeaveWhatRunningEverythingLeaves)
{
    DealGenerator generator(1311);
    int compared = 0, memoTaken = 0;
    for (int n = 0; n < 200; ++n) {
        GeneratedDeal g = generator.Next();
        SCOPED_TRACE(g.text);
        Pair pair;
        for (TForm1* f : {pair.shortcut.get(), pair.full.get()}) {
            f->Edit1.SetText(n % 7 == 0 ? "" : "Заемщик");
            TypeDeal(*f, g.deal);
            if (g.deal.HandEntered && CheckLoanTerms(*f, 0)) {
                std::vector<std::string> grid = BalancedGridFor(*f, g.deal);
                if (n % 3 == 0 && !grid.empty())
                    grid.back() = "0" + grid.back() + "5";  // off balance, tidied over ticks
                for (size_t row = 0; row < grid.size(); ++row)
                    f->StringGrid1.SetCell(2, static_cast<int>(row) + 1, grid[row]);
            }
        }
        for (int tick = 0; tick < 5; ++tick) {
            if (tick == 3)  // the user types over an amount
                for (TForm1* f : {pair.shortcut.get(), pair.full.get()})
                    f->StringGrid1.SetCell(2, 1, "7");
            const uint64_t revision = pair.shortcut->StringGrid1.CellRevision();
            if (!pair.Run())
                break;
            memoTaken += pair.shortcut->Calc.ManualMemo.KnowsOutcome() &&
                         revision == pair.shortcut->StringGrid1.CellRevision();
            ASSERT_EQ(Difference(Outcome(*pair.shortcut), Outcome(*pair.full)), "")
                << "tick " << tick;
            ++compared;
        }
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(memoTaken, 100);
}

// Two windows take the same steps and ticks: one as the program runs, the other forgetting
// every memo before each tick, so that each of its ticks works everything out anew.
struct TickedPair {
    TempProgramDir dir;
    ScriptedHost memoHost, fullHost;
    std::unique_ptr<TForm1> memo = Create(memoHost);
    std::unique_ptr<TForm1> full = Create(fullHost);

    // A started window: its first tick has laid down the initial conditions.
    std::unique_ptr<TForm1> Create(ScriptedHost& host)
    {
        host.ProgramFilePath = dir.ProgramFile();
        auto form = CreateMainForm(host);
        form->Timer1.Tick();
        return form;
    }

    void Do(const std::function<void(TForm1&, ScriptedHost&)>& step)
    {
        Forget(*full);
        step(*memo, memoHost);
        step(*full, fullHost);
    }

    // A tick and what it leaves, the box of a field that could not be read included.
    static std::string Tick(TForm1& f, const ScriptedHost& host)
    {
        std::string failure;
        try {
            f.Timer1.Tick();
        } catch (const EConvertError& error) {
            f.Calc.EventsEnabled = 1;  // as the window does once the box is closed
            failure = error.what();
        }
        std::string boxes;
        for (const ScriptedHost::Box& box : host.Boxes)
            boxes += box.Text + '|';
        return Outcome(f) + failure + '|' + boxes + std::to_string(host.Beeps);
    }

    static void Forget(TForm1& f) { f.Calc.ManualMemo = {}; }

    // Ticks both windows and returns where they part, or "".
    std::string TickBoth()
    {
        Forget(*full);
        const std::string expected = Tick(*full, fullHost);
        return Difference(Tick(*memo, memoHost), expected);
    }
};

// A deal of about fourteen payment rows: payments on the 10th, interest at month end, the
// weekend check on, and the hand-entered schedule open.
void OpenGridDeal(TForm1& f, ScriptedHost&)
{
    f.CheckBox2.SetChecked(true);
    f.CheckBox5.SetChecked(true);
    f.CheckBox8.SetChecked(true);
    f.Edit1.SetText("Заемщик");
    f.Edit2.SetText("10000");
    f.Edit6.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2006, 11, 15);
    f.Calc.IssueDateChanged = 1;
    f.Edit5.SetText("400");
    Image4Click(f);
}

// The payment rows as the grid shows them now: numbered, and not numbered "0".
std::vector<int> PaidRows(const TForm1& f)
{
    std::vector<int> rows;
    for (int row = 1; row <= ManualLastRow && !f.StringGrid1.Cell(0, row).empty(); ++row)
        if (f.StringGrid1.Cell(0, row) != "0")
            rows.push_back(row);
    return rows;
}

void SetAmount(TForm1& f, int row, const char* text) { f.StringGrid1.SetCell(2, row, text); }

TEST(GridStage, TicksWithMemosLeaveWhatTicksWithoutThemLeave)
{
    TickedPair pair;
    // A record with its own grid, to be loaded while the grid is open.
    {
        ScriptedHost host;
        host.ProgramFilePath = pair.dir.ProgramFile();
        auto source = CreateMainForm(host);
        source->Timer1.Tick();
        OpenGridDeal(*source, host);
        source->Edit1.SetText("Другой");
        for (int tick = 0; tick < 5; ++tick)
            source->Timer1.Tick();
        for (int row : PaidRows(*source))
            SetAmount(*source, row, "625");
        source->Edit2.SetText(std::to_string(625 * PaidRows(*source).size()));
        source->Timer1.Tick();
        SpeedButton4Click(*source);
        ASSERT_EQ(host.Boxes.back().Text, "Запись ~Другой~ сохранена !");
    }

    using Step = std::function<void(TForm1&, ScriptedHost&)>;
    const std::pair<const char*, Step> steps[] = {
        {"the deal, the grid opened", OpenGridDeal},
        {"every row pays 1000",
         [](TForm1& f, ScriptedHost&) {
             for (int row : PaidRows(f))
                 SetAmount(f, row, "1000");
         }},
        {"the amount is what the rows pay",
         [](TForm1& f, ScriptedHost&) {
             f.Edit2.SetText(std::to_string(1000 * PaidRows(f).size()));
         }},
        {"a row changed and the record saved before the next tick",
         [](TForm1& f, ScriptedHost&) {
             SetAmount(f, 2, "999");
             SpeedButton4Click(f);
         }},
        {"the row put back and saved",
         [](TForm1& f, ScriptedHost&) {
             SetAmount(f, 2, "1000");
             SpeedButton4Click(f);
         }},
        {"a leading zero and three decimals",
         [](TForm1& f, ScriptedHost&) { SetAmount(f, 3, "0123,456"); }},
        {"a cell cleared", [](TForm1& f, ScriptedHost&) { SetAmount(f, 2, ""); }},
        {"a point for the comma", [](TForm1& f, ScriptedHost&) { SetAmount(f, 4, "12.5"); }},
        {"a minus pasted", [](TForm1& f, ScriptedHost&) { SetAmount(f, 5, "-7"); }},
        {"a lone plus pasted", [](TForm1& f, ScriptedHost&) { SetAmount(f, 6, "+"); }},
        {"two commas", [](TForm1& f, ScriptedHost&) { SetAmount(f, 7, "1,2,3"); }},
        {"the commas mended", [](TForm1& f, ScriptedHost&) { SetAmount(f, 7, "1000"); }},
        {"the same text typed again",
         [](TForm1& f, ScriptedHost&) {
             SetAmount(f, 8, "");
             SetAmount(f, 8, "1000");
         }},
        {"a longer term: rows appended", [](TForm1& f, ScriptedHost&) { f.Edit5.SetText("700"); }},
        {"a sum typed into the old balance row",
         [](TForm1& f, ScriptedHost&) {
             const std::vector<int> rows = PaidRows(f);
             ASSERT_GE(rows.size(), 14u);
             SetAmount(f, rows.back(), "-250");
         }},
        {"a shorter term: rows gone", [](TForm1& f, ScriptedHost&) { f.Edit5.SetText("300"); }},
        {"the weekend check off: dates move",
         [](TForm1& f, ScriptedHost&) { f.CheckBox8.SetChecked(false); }},
        {"issued on a month's last day: numbering from 0",
         [](TForm1& f, ScriptedHost&) {
             f.CheckBox3.SetChecked(true);
             f.DateTimePicker1.Date = EncodeDate(2007, 1, 31);
             f.Calc.IssueDateChanged = 1;
         }},
        {"a month's last day no more allowed: numbering from 1",
         [](TForm1& f, ScriptedHost&) { f.CheckBox3.SetChecked(false); }},
        {"allowed again", [](TForm1& f, ScriptedHost&) { f.CheckBox3.SetChecked(true); }},
        {"an amount typed into the row numbered 0",
         [](TForm1& f, ScriptedHost&) { SetAmount(f, 1, "500"); }},
        {"the grid closed", [](TForm1& f, ScriptedHost&) { Image5Click(f); }},
        {"a cell changed while closed", [](TForm1& f, ScriptedHost&) { SetAmount(f, 3, "77"); }},
        {"the grid opened", [](TForm1& f, ScriptedHost&) { Image4Click(f); }},
        {"the name emptied", [](TForm1& f, ScriptedHost&) { f.Edit1.SetText(""); }},
        {"a record loaded",
         [&pair](TForm1& f, ScriptedHost& host) {
             host.DialogAnswers.push_back((pair.dir.Records() / "Другой.kvt").string());
             SpeedButton1Click(f);
         }},
        {"every row pays 625 but one", [](TForm1& f, ScriptedHost&) { SetAmount(f, 9, "600"); }},
    };
    int rowsMirroredFromMemo = 0;
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        pair.Do(step);
        for (int tick = 0; tick < 3; ++tick) {
            ASSERT_EQ(pair.TickBoth(), "") << "tick " << tick;
            rowsMirroredFromMemo += pair.memo->Calc.ManualMemo.StandingRows();
        }
    }
    // The memo path was taken, not only the full one.
    EXPECT_GT(rowsMirroredFromMemo, 100);
    EXPECT_TRUE(pair.memo->Image2.Enabled == pair.full->Image2.Enabled);
}

}  // namespace
