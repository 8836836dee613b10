// The deal's cost on the longest deal: the summary with its full cost of credit (a root
// search over 300 flows), and the six modes compared, each on a form of its own.
#include "longest_deal.h"

#include "core/deal_checks.h"
#include "cost/deal_summary.h"
#include "cost/mode_comparison.h"
#include "schedule/calculate_command.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TForm1> CalculatedLongestDeal(ScriptedHost& host, benchmark::State& state)
{
    auto form = LongestDeal(host, true);
    if (!CheckDealWithMessages(*form))
        state.SkipWithError("terms refused");
    form->Calc.EventsEnabled = 1;
    ComputeSchedule(*form);
    form->Edit8.SetText("10000");
    return form;
}

void BM_SummaryWithFullCostLongestDeal(benchmark::State& state)
{
    ScriptedHost host;
    const auto form = CalculatedLongestDeal(host, state);
    for (auto _ : state) {
        const DealSummary summary = SummarizeDeal(*form, form->Calc.LastSchedule.value());
        benchmark::DoNotOptimize(summary.FullCostPercent);
    }
}

void BM_CompareModesLongestDeal(benchmark::State& state)
{
    ScriptedHost host;
    const auto form = CalculatedLongestDeal(host, state);
    for (auto _ : state) {
        const auto outcomes = CompareModes(*form);
        benchmark::DoNotOptimize(outcomes.data());
    }
}

BENCHMARK(BM_SummaryWithFullCostLongestDeal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompareModesLongestDeal)->Unit(benchmark::kMillisecond);

}  // namespace
