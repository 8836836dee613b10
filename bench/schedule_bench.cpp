// One whole calculation, from the terms check to the year totals, on the longest deal:
// 9150 days from 1 January 2000 with the weekend check and payments on the 10th. The
// stages of either mode are timed apart too, to show where the time goes.
#include "longest_deal.h"

#include "core/loan_terms.h"
#include "core/payment_dates.h"
#include "schedule/calculate_command.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"

#include <benchmark/benchmark.h>

namespace {

enum class Stage { Whole, LoanTerms, PeriodDays, Repayments, Balances, Interest, YearTotals };

// The deal is read once a calculation, as the calculate command reads it, and calculated
// into a fresh schedule.
CalculatedSchedule WholeCalculation(TForm1& f)
{
    const DealTerms terms = ReadDealTerms(f);
    if (!CheckLoanTerms(f.Calc, f.host, terms, 1))
        return {};
    return ComputeSchedule(f.Calc, terms);
}

// The stages before `upTo` into `s`, which the ones timed go on with.
void CalculateBefore(TForm1& f, Stage upTo, CalculatedSchedule& s)
{
    const DealTerms terms = ReadDealTerms(f);
    if (!CheckLoanTerms(f.Calc, f.host, terms, 1) || upTo == Stage::PeriodDays)
        return;
    StartSchedule(f.Calc, terms, s);
    if (upTo == Stage::Repayments)
        return;
    ComputeRepayments(f.Calc, terms, s);
    if (upTo == Stage::Balances)
        return;
    if (!terms.Options.Annuity) {
        RollBalances(f.Calc, terms, s);
        if (upTo == Stage::Interest)
            return;
        ComputeInterest(f.Calc, terms, s);
    }
}

void Run(benchmark::State& state, bool annuity, Stage stage)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    // The routine each stage times, in the order of Stage; a single stage works from the
    // deal read once.
    using Routine = void (*)(TForm1&, const DealTerms&, CalculatedSchedule&);
    static const Routine routines[] = {
        [](TForm1& form, const DealTerms&, CalculatedSchedule&) {
            const CalculatedSchedule whole = WholeCalculation(form);
            benchmark::DoNotOptimize(whole.Total);
        },
        [](TForm1& form, const DealTerms& terms, CalculatedSchedule&) {
            CheckLoanTerms(form.Calc, form.host, terms, 1);
        },
        [](TForm1& form, const DealTerms& terms, CalculatedSchedule& s) {
            StartSchedule(form.Calc, terms, s);
        },
        [](TForm1& form, const DealTerms& terms, CalculatedSchedule& s) {
            ComputeRepayments(form.Calc, terms, s);
        },
        [](TForm1& form, const DealTerms& terms, CalculatedSchedule& s) {
            RollBalances(form.Calc, terms, s);
        },
        [](TForm1& form, const DealTerms& terms, CalculatedSchedule& s) {
            ComputeInterest(form.Calc, terms, s);
        },
        [](TForm1&, const DealTerms&, CalculatedSchedule& s) { ComputeYearTotals(s); }};
    const Routine routine = routines[static_cast<int>(stage)];
    const DealTerms terms = ReadDealTerms(f);
    // A single stage runs on the state the stages before it leave.
    CalculatedSchedule s;
    if (stage > Stage::LoanTerms)
        CalculateBefore(f, stage, s);
    for (auto _ : state) {
        routine(f, terms, s);
        benchmark::DoNotOptimize(s.Total);
    }
    if (WholeCalculation(f).RepaymentCount != 300)
        state.SkipWithError("not the longest deal");
}

void BM_WholeCalculationAnnuity(benchmark::State& s) { Run(s, true, Stage::Whole); }
void BM_WholeCalculationEvenSplitMonthEndInterest(benchmark::State& s)
{
    Run(s, false, Stage::Whole);
}
void BM_AnnuityCheckLoanTerms(benchmark::State& s) { Run(s, true, Stage::LoanTerms); }
void BM_AnnuityStartSchedule(benchmark::State& s) { Run(s, true, Stage::PeriodDays); }
void BM_AnnuityComputeRepayments(benchmark::State& s) { Run(s, true, Stage::Repayments); }
void BM_AnnuityComputeYearTotals(benchmark::State& s) { Run(s, true, Stage::YearTotals); }
void BM_EvenSplitCheckLoanTerms(benchmark::State& s) { Run(s, false, Stage::LoanTerms); }
void BM_EvenSplitStartSchedule(benchmark::State& s) { Run(s, false, Stage::PeriodDays); }
void BM_EvenSplitComputeRepayments(benchmark::State& s) { Run(s, false, Stage::Repayments); }
void BM_EvenSplitRollBalances(benchmark::State& s) { Run(s, false, Stage::Balances); }
void BM_EvenSplitComputeInterest(benchmark::State& s) { Run(s, false, Stage::Interest); }
void BM_EvenSplitComputeYearTotals(benchmark::State& s) { Run(s, false, Stage::YearTotals); }

BENCHMARK(BM_WholeCalculationAnnuity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeCalculationEvenSplitMonthEndInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityCheckLoanTerms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityStartSchedule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeRepayments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnnuityComputeYearTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitCheckLoanTerms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitStartSchedule)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeRepayments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitRollBalances)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeInterest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvenSplitComputeYearTotals)->Unit(benchmark::kMicrosecond);

}  // namespace
