// One whole calculation, from the terms check to the year totals, on the longest deal:
// 9150 days from 1 January 2000 with the weekend check and payments on the 10th. The
// stages of the annuity are timed apart too, to show where the time goes.
#include "longest_deal.h"

#include "core/loan_terms.h"
#include "core/payment_dates.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"

#include <benchmark/benchmark.h>

namespace {

enum class Stage { Whole, LoanTerms, PeriodDays, Repayments, YearTotals };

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
        case Stage::Whole:
            Calculate(f, Stage::YearTotals);
            break;
        case Stage::LoanTerms:
            CheckLoanTerms(f, 1);
            break;
        case Stage::PeriodDays:
            CountPeriodDays(f);
            break;
        case Stage::Repayments:
            ComputeRepayments(f);
            break;
        case Stage::YearTotals:
            ComputeYearTotals(f);
            break;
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

}  // namespace
