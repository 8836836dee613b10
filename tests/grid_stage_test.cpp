// The tick's last stages take shortcuts: the terms check is not run a second time, and an
// unchanged form takes the mirror's and the balance check's last results. Both must leave
// exactly what running everything again leaves.
#include "app/main_form.h"
#include "core/loan_terms.h"
#include "manual/manual_schedule_mirror.h"
#include "platform/scripted_host.h"
#include "supervision/grid_stage.h"
#include "supervision/readiness.h"
#include "support/generated_deals.h"

#include <gtest/gtest.h>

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
         std::to_string(c.ManualRepaidSum) + ',' + std::to_string(c.EventsEnabled);
    for (int r = 0; r <= ScheduleYears; ++r)
        for (int m = 0; m <= TotalColumn; ++m)
            s += std::to_string(c.SchedDate[r][m]) + std::to_string(c.SchedDays[r][m]) +
                 std::to_string(c.SchedPrincipal[r][m]);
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
        MirrorAndShowReadiness(*shortcut, CalcState(shortcut->Calc));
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
            memoTaken += pair.shortcut->Calc.MirrorMemo.Valid &&
                         revision == pair.shortcut->StringGrid1.CellRevision();
            ASSERT_EQ(Difference(Outcome(*pair.shortcut), Outcome(*pair.full)), "")
                << "tick " << tick;
            ++compared;
        }
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(memoTaken, 100);
}

}  // namespace
