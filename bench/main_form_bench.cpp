// A fresh main form, as the window starts and as the report tool makes one per record:
// built with every handler bound and then dropped, on its own block each time or in the
// one slot the report tool keeps.
#include "app/main_form.h"
#include "platform/scripted_host.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MainFormBuiltAndDropped(benchmark::State& state)
{
    ScriptedHost host;
    for (auto _ : state) {
        auto form = CreateMainForm(host);
        benchmark::DoNotOptimize(form.get());
    }
}

void BM_MainFormRebuiltInSlot(benchmark::State& state)
{
    ScriptedHost host;
    std::optional<TForm1> slot;
    for (auto _ : state)
        benchmark::DoNotOptimize(&CreateMainFormIn(slot, host));
}

BENCHMARK(BM_MainFormBuiltAndDropped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainFormRebuiltInSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
