// The calculation with the report's text, and the report alone, on the longest deal.
#include "longest_deal.h"

#include "core/deal_checks.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"

#include <benchmark/benchmark.h>

namespace {

void CalculateAndCompose(benchmark::State& state, bool annuity, bool calculate)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    if (!CheckDealWithMessages(f))
        state.SkipWithError("terms refused");
    ComputeSchedule(f);
    size_t bytes = 0;
    for (auto _ : state) {
        if (calculate) {
            CheckDealWithMessages(f);
            ComputeSchedule(f);
        }
        const Cp1251Text report = ComposeReportBytes(f);
        bytes += report.Size();
        benchmark::DoNotOptimize(report.Bytes().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    if (f.Calc.LastSchedule.value().RepaymentCount != 300)
        state.SkipWithError("not the longest deal");
}

void BM_CalculationAndReportAnnuity(benchmark::State& s) { CalculateAndCompose(s, true, true); }
void BM_CalculationAndReportEvenSplit(benchmark::State& s) { CalculateAndCompose(s, false, true); }
void BM_ReportTextEvenSplit(benchmark::State& s) { CalculateAndCompose(s, false, false); }

BENCHMARK(BM_CalculationAndReportAnnuity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculationAndReportEvenSplit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReportTextEvenSplit)->Unit(benchmark::kMicrosecond);

}  // namespace
