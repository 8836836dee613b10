// The report tool's batch as the tool runs it (-o FOLDER with many records): 10 000 records
// of random consistent deals, each loaded, settled, calculated, its report composed and
// written, every report put in place at the end. Written to tmpfs (/dev/shm, where there is
// one) and to the disk the build is on, on one thread and on two. The records live in
// tmpfs and are saved once for all the runs.
#include "saved_batch.h"

#include "cli/report_batch.h"
#include "support/test_paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int BatchSize = 10000;

enum class Output { Tmpfs, Disk };

// Disk: the folder of the build, on the disk it is on.
fs::path ReportBase(Output output)
{
    if (output == Output::Tmpfs && fs::exists("/dev/shm"))
        return "/dev/shm";
    return BuildBinDir();
}

// Made at the first run and kept for the others.
const std::vector<std::string>& Records()
{
    static const TempFolder folder(ScratchBase(true));
    static const std::vector<std::string> records = SaveBatch(folder, BatchSize);
    return records;
}

void RunBatch(benchmark::State& state, Output output)
{
    const std::vector<std::string>& records = Records();
    const auto jobs = static_cast<unsigned>(state.range(0));
    RecordReportOptions options;
    options.Today = EncodeDate(2026, 12, 15);
    const RecordWork work = [](RecordReporter& reporter, const std::string& record) {
        auto report = reporter.Report(record);
        return report ? std::optional<std::string>(std::move(*report).Bytes()) : std::nullopt;
    };
    bool allWritten = true;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const TempFolder reports(ReportBase(output));
            std::vector<std::string> targets;
            for (const std::string& record : records)
                targets.push_back((reports.Path() / fs::path(record).stem()).string() + ".txt");
            std::ostringstream messages;
            state.ResumeTiming();
            allWritten = WriteReportBatch(records, targets, jobs, options, work, messages,
                                          reports.Path().string()) &&
                         allWritten;
            state.PauseTiming();
        }  // the reports removed outside the timing
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * BatchSize);
    if (!allWritten)
        state.SkipWithError("reports not written");
}

void BM_ReportBatchTmpfs(benchmark::State& s) { RunBatch(s, Output::Tmpfs); }
void BM_ReportBatchOnDisk(benchmark::State& s) { RunBatch(s, Output::Disk); }

BENCHMARK(BM_ReportBatchTmpfs)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportBatchOnDisk)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
