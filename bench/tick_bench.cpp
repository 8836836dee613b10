// One supervision tick on the heaviest form: the longest deal with the hand-entered
// schedule open and every payment row filled, once with nothing changed since the last
// tick and once with a typed amount changed before every tick.
#include "longest_deal.h"

#include "app/form_settle.h"
#include "core/manual_grid_state.h"

#include <benchmark/benchmark.h>

namespace {

int PaymentRows(const TForm1& f)
{
    int rows = 0;
    while (rows + 1 <= ManualLastRow && !f.StringGrid1.Cell(0, rows + 1).empty())
        ++rows;
    return rows;
}

void RunTicks(benchmark::State& state, bool typeBetweenTicks)
{
    ScriptedHost host;
    auto form = LongestDeal(host, false);
    TForm1& f = *form;
    f.Calc.OptionSyncEnabled = 1;
    f.CheckBox1.SetChecked(true);  // month-end payments: the issue month has a row too
    f.CheckBox2.SetChecked(false);
    f.Edit1.SetText("Заемщик");
    f.Calc.FirstTickDone = 1;
    f.Calc.EventsEnabled = 1;
    f.SpeedButton10.Visible = true;
    f.StringGrid1.Visible = true;
    SettleForm(f);
    const int rows = PaymentRows(f);
    for (int row = 1; row <= rows; ++row)
        f.StringGrid1.SetCell(2, row, "3311,26");
    SettleForm(f);
    int n = 0;
    for (auto _ : state) {
        if (typeBetweenTicks)
            f.StringGrid1.SetCell(2, 5, ++n % 2 ? "100" : "3311,26");
        f.Timer1.Tick();
    }
    state.counters["rows"] = PaymentRows(f);
    if (PaymentRows(f) < 300 || !f.Calc.EventsEnabled)
        state.SkipWithError("not the heaviest form");
}

void BM_TickGridOpenNothingChanged(benchmark::State& s) { RunTicks(s, false); }
void BM_TickGridOpenAmountTyped(benchmark::State& s) { RunTicks(s, true); }

BENCHMARK(BM_TickGridOpenNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickGridOpenAmountTyped)->Unit(benchmark::kMicrosecond);

} // namespace
