// One whole calculation, from the terms check to the year totals, on the longest deal:
// 9150 days from 1 January 2000 with the weekend check and payments on the 10th. The
// stages of either mode are timed apart too, to show where the time goes.
#include "longest_deal.h"

#include "core/loan_terms.h"
#include "core/payment_dates.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"

#include <benchmark/benchmark.h>

namespace {

enum class Stage { Whole, LoanTerms, PeriodDays, Repayments, Balances, Interest, YearTotals };

// The deal is read once a calculation, as the calculate command reads it.
void Calculate(TForm1& f, Stage upTo)
{
    const DealTerms terms = ReadDealTerms(f);
    if (!CheckLoanTerms(f.Calc, f.host, terms, 1) || upTo == Stage::LoanTerms)
        return;
    CountPeriodDays(f.Calc, terms);
    if (upTo == Stage::PeriodDays)
        return;
    ComputeRepayments(f.Calc, terms);
    if (upTo == Stage::Repayments)
        return;
    if (!terms.Options.Annuity) {
        RollBalances(f.Calc, terms);
        if (upTo == Stage::Balances)
            return;
        ComputeInterest(f.Calc, terms);
    }
    if (upTo == Stage::Balances || upTo == Stage::Interest)
        return;
    ComputeYearTotals(f.Calc);
}

void Run(benchmark::State& state, bool annuity, Stage stage)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    // The routine each stage times, in the order of Stage; a single stage works from the
    // deal read once.
    using Routine = void (*)(TForm1&, const DealTerms&);
    static const Routine routines[] = {
        [](TForm1& form, const DealTerms&) { Calculate(form, Stage::YearTotals); },
        [](TForm1& form, const DealTerms& terms) { CheckLoanTerms(form.Calc, form.host, terms, 1); },
        [](TForm1& form, const DealTerms& terms) { CountPeriodDays(form.Calc, terms); },
        [](TForm1& form, const DealTerms& terms) { ComputeRepayments(form.Calc, terms); },
        [](TForm1& form, const DealTerms& terms) { RollBalances(form.Calc, terms); },
        [](TForm1& form, const DealTerms& terms) { ComputeInterest(form.Calc, terms); },
        [](TForm1& form, const DealTerms&) { ComputeYearTotals(form.Calc); }};
    const Routine routine = routines[static_cast<int>(stage)];
    const DealTerms terms = ReadDealTerms(f);
    // A single stage runs on the state the stages before it leave.
    if (stage > Stage::LoanTerms)
        Calculate(f, static_cast<Stage>(static_cast<int>(stage) - 1));
    for (auto _ : state) {
        routine(f, terms);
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
void BM_EvenSplitCheckLoanTerms(benchmark::State& s) { Run(s, false, Stage::LoanTerms); }
void BM_EvenSplitCountPeriodDays(benchmark::State& s) { Run(s, false, Stage::PeriodDays); }
void BM_EvenSplitComputeRepayments(benchmark::State& s) { Run(s, false, Stage::Repayments); }
void BM_EvenSplitRollBalances(benchmark::State& s) { Run(s, false, Stage::Balances); }
void BM_EvenSplitComputeInterest(benchmark::State& s) { Run(s, false, Stage::Interest); }
void BM_EvenSplitComputeYearTotals(benchmark::State& s) { Run(s, false, Stage::YearTotals); }

BENCHMARK(BM_WholeCalculationAnnuity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeCalculationEvenSplitMonthEndInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityCheckLoanTerms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityCountPeriodDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeRepayments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeYearTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitCheckLoanTerms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitCountPeriodDays)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeRepayments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitRollBalances)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeYearTotals)->Unit(benchmark::kMicrosecond);

}  // namespace
