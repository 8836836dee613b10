// The report tool run as a program on one saved record, start to exit, its report thrown
// away: what a script that calls it once a record waits for. The time is the run's wall
// time; "cpu_ms" is the processor time the run took (user and system). Another build of
// the tool can be measured the same way by naming it in ZORVENKA_BENCH_REPORT_TOOL.
#include "saved_batch.h"

#include "support/test_paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string ToolPath()
{
    const char* other = std::getenv("ZORVENKA_BENCH_REPORT_TOOL");
    return other ? other : BuildBinDir() + "/zorvenka-report";
}

void RunTool(benchmark::State& state, const char* format)
{
    const TempFolder folder(ScratchBase(true));
    const std::vector<std::string> records = SaveBatch(folder, 1);
    std::string tool = ToolPath();
    std::string formatOption = "--format", formatName = format, today = "--today",
                date = "15.12.2026", record = records.front();
    char* argv[] = {tool.data(),  formatOption.data(), formatName.data(),
                    today.data(), date.data(),         record.data(),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    double cpuSeconds = 0;
    int failures = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv, environ) != 0 ||
            wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ++failures;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    posix_spawn_file_actions_destroy(&actions);
    state.counters["cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1000 / static_cast<double>(state.iterations()));
    if (failures != 0)
        state.SkipWithError(("the tool failed " + std::to_string(failures) + " runs").c_str());
}

void BM_ToolRunText(benchmark::State& s) { RunTool(s, "txt"); }
void BM_ToolRunCsv(benchmark::State& s) { RunTool(s, "csv"); }
void BM_ToolRunJson(benchmark::State& s) { RunTool(s, "json"); }
void BM_ToolRunPdf(benchmark::State& s) { RunTool(s, "pdf"); }

BENCHMARK(BM_ToolRunText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ToolRunCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ToolRunJson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_ToolRunPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
