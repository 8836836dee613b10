// One whole calculation, from the terms check to the year totals, on the longest deal:
// 9150 days from 1 January 2000 with the weekend check and payments on the 10th. The
// stages of the annuity are timed apart too, to show where the time goes.
#include "app/main_form.h"
#include "core/loan_terms.h"
#include "core/payment_dates.h"
#include "platform/scripted_host.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"

#include <benchmark/benchmark.h>

namespace {

enum class Stage { Whole, LoanTerms, PeriodDays, Repayments, YearTotals };

std::unique_ptr<TForm1> LongestDeal(ScriptedHost& host, bool annuity)
{
    auto form = CreateMainForm(host);
    TForm1& f = *form;
    f.Calc.OptionSyncEnabled = 0;
    f.Edit2.SetText("1000000");
    f.Edit4.SetText("18");
    f.Edit5.SetText("9150");
    f.Edit6.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2000, 1, 1);
    f.DateTimePicker2.Date = f.DateTimePicker1.Date + 9150;
    f.DateTimePicker3.Date = EncodeDate(2000, 2, 10);
    f.CheckBox1.SetChecked(false);
    f.CheckBox2.SetChecked(true);
    f.CheckBox7.SetChecked(annuity);
    f.CheckBox5.SetChecked(!annuity);
    f.CheckBox8.SetChecked(true);
    return form;
}

void Calculate(TForm1& f, Stage upTo)
{
    if (!CheckLoanTerms(f, 1) || upTo == Stage::LoanTerms)
        return;
    CountPeriodDays(f);
    if (upTo == Stage::PeriodDays)
        return;
    ComputeRepayments(f);
    if (upTo == Stage::Repayments)
        return;
    if (!f.CheckBox7.Checked()) {
        RollBalances(f);
        ComputeInterest(f);
    }
    ComputeYearTotals(f);
}

void Run(benchmark::State& state, bool annuity, Stage stage)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    // A single stage runs on the state the stages before it leave.
    if (stage > Stage::LoanTerms)
        Calculate(f, static_cast<Stage>(static_cast<int>(stage) - 1));
    for (auto _ : state) {
        switch (stage) {
        case Stage::Whole: Calculate(f, Stage::YearTotals); break;
        case Stage::LoanTerms: CheckLoanTerms(f, 1); break;
        case Stage::PeriodDays: CountPeriodDays(f); break;
        case Stage::Repayments: ComputeRepayments(f); break;
        case Stage::YearTotals: ComputeYearTotals(f); break;
        }
        benchmark::DoNotOptimize(f.Calc.SchedTotal);
    }
    Calculate(f, Stage::YearTotals);
    if (f.Calc.RepaymentCount != 300)
        state.SkipWithError("not the longest deal");
}

void BM_WholeCalculationAnnuity(benchmark::State& s) { Run(s, true, Stage::Whole); }
void BM_WholeCalculationEvenSplitMonthEndInterest(benchmark::State& s)
{
    Run(s, false, Stage::Whole);
}
void BM_AnnuityCheckLoanTerms(benchmark::State& s) { Run(s, true, Stage::LoanTerms); }
void BM_AnnuityCountPeriodDays(benchmark::State& s) { Run(s, true, Stage::PeriodDays); }
void BM_AnnuityComputeRepayments(benchmark::State& s) { Run(s, true, Stage::Repayments); }
void BM_AnnuityComputeYearTotals(benchmark::State& s) { Run(s, true, Stage::YearTotals); }

BENCHMARK(BM_WholeCalculationAnnuity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeCalculationEvenSplitMonthEndInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityCheckLoanTerms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityCountPeriodDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeRepayments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeYearTotals)->Unit(benchmark::kMicrosecond);

} // namespace
