// The report tool over a batch of 10 000 records of random consistent deals in every
// mode: each record loaded, settled, calculated and its report composed in memory; then
// the same with each report written as the tool writes a batch (each file synced and
// renamed into place, the folder listed once and synced once at the end). The batch
// lives in /dev/shm (tmpfs) where there is one, so that the disk does not set the pace;
// the "OnDisk" run writes its reports under the system's temporary folder instead (the
// records stay in tmpfs).
#include "saved_batch.h"

#include "cli/record_report.h"
#include "platform/atomic_batch.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int BatchSize = 10000;

enum class Output { InMemory, Tmpfs, Disk };

void RunBatch(benchmark::State& state, Output output)
{
    const TempFolder recordFolder(ScratchBase(true));
    const TempFolder reportFolder(ScratchBase(output != Output::Disk));
    const std::vector<std::string> records = SaveBatch(recordFolder, BatchSize);
    RecordReportOptions options;
    options.Today = EncodeDate(2026, 12, 15);
    std::ostringstream messages;
    RecordReporter reporter(options, messages);
    AtomicFileBatch batch;
    size_t next = 0, refused = 0, unwritten = 0;
    for (auto _ : state) {
        const std::string& record = records[next];
        const auto report = reporter.Report(record);
        if (!report)
            ++refused;
        else if (output != Output::InMemory &&
                 !batch.Write((reportFolder.Path() / fs::path(record).stem()).string() + ".txt",
                              report->Bytes()))
            ++unwritten;
        next = next + 1 == records.size() ? 0 : next + 1;
        if (next == 0 && !batch.Finish().Whole())
            ++unwritten;
    }
    state.SetItemsProcessed(state.iterations());
    if (refused * 100 > static_cast<size_t>(state.iterations()))
        state.SkipWithError(
            ("the tool refused records the window saved: " + FirstProblem(messages.str())).c_str());
    if (unwritten != 0)
        state.SkipWithError("reports not written");
}

void BM_ReportToolBatchInMemory(benchmark::State& s) { RunBatch(s, Output::InMemory); }
void BM_ReportToolBatchWrittenTmpfs(benchmark::State& s) { RunBatch(s, Output::Tmpfs); }
void BM_ReportToolBatchWrittenOnDisk(benchmark::State& s) { RunBatch(s, Output::Disk); }

BENCHMARK(BM_ReportToolBatchInMemory)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_ReportToolBatchWrittenTmpfs)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_ReportToolBatchWrittenOnDisk)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);

}  // namespace
