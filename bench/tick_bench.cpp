// One supervision tick on the heaviest form: a 9150-day deal with the weekend check,
// payments on the 10th with interest at month end (the issue month has its own row), and
// the hand-entered schedule open with all 302 payment rows filled. Once with nothing
// changed since the last tick, once with a typed amount changed before every tick, and once
// with the payment day changed before every tick, which moves the date of every row.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "form/manual_grid_state.h"
#include "manual/manual_grid_commands.h"
#include "platform/scripted_host.h"

#include <benchmark/benchmark.h>

namespace {

int PaymentRows(const TForm1& f)
{
    int rows = 0;
    while (rows < ManualLastRow && !f.StringGrid1.Cell(0, rows + 1).empty())
        ++rows;
    return rows;
}

enum class Change { Nothing, Amount, PaymentDay };

void RunTicks(benchmark::State& state, Change change)
{
    ScriptedHost host;
    auto form = CreateMainForm(host);
    TForm1& f = *form;
    f.Timer1.Tick();  // the initial conditions
    f.CheckBox2.SetChecked(true);
    f.CheckBox5.SetChecked(true);
    f.CheckBox8.SetChecked(true);
    f.Edit6.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2006, 11, 15);
    f.Edit5.SetText("9150");  // to 04.12.2031: November 2006 to December 2031
    SettleForm(f);
    Image4Click(f);
    SettleForm(f);
    const int rows = PaymentRows(f);
    for (int row = 1; row <= rows; ++row)
        f.StringGrid1.SetCell(2, row, "3311,26");
    SettleForm(f);

    int n = 0;
    for (auto _ : state) {
        if (change == Change::Amount)
            f.StringGrid1.SetCell(2, 5, ++n % 2 ? "100" : "3311,26");
        if (change == Change::PaymentDay)
            f.Edit6.SetText(++n % 2 ? "11" : "10");
        f.Timer1.Tick();
    }
    state.counters["rows"] = PaymentRows(f);
    if (PaymentRows(f) != 302 || !f.Calc.EventsEnabled)
        state.SkipWithError("not the heaviest form");
}

void BM_TickGridOpenNothingChanged(benchmark::State& s) { RunTicks(s, Change::Nothing); }
void BM_TickGridOpenAmountTyped(benchmark::State& s) { RunTicks(s, Change::Amount); }
void BM_TickGridOpenPaymentDayTyped(benchmark::State& s) { RunTicks(s, Change::PaymentDay); }

BENCHMARK(BM_TickGridOpenNothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickGridOpenAmountTyped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickGridOpenPaymentDayTyped)->Unit(benchmark::kMicrosecond);

}  // namespace
