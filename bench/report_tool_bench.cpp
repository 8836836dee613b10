// The report tool over a batch of 10 000 records of random consistent deals in every
// mode: each record loaded, settled, calculated and its report composed in memory; then
// the same with each report written as the tool writes a batch (every file written, then
// one sync for all, the renames, and one sync of the folder). The batch
// lives in /dev/shm (tmpfs) where there is one, so that the disk does not set the pace;
// the "OnDisk" run writes its reports under the system's temporary folder instead (the
// records stay in tmpfs).
#include "cli/record_report.h"
#include "platform/atomic_batch.h"
#include "support/saved_records.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int BatchSize = 10000;
// Records saved into folders of this many, as the window saves one record at a time and
// lists its folder on every save.
constexpr int RecordsPerFolder = 100;

// Where scratch folders go: tmpfs where there is one and it is asked for.
fs::path ScratchBase(bool tmpfs)
{
    return tmpfs && fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// The first message that is not the open command's note of success.
std::string FirstProblem(const std::string& messages)
{
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);)
        if (line.find("извлечена") == std::string::npos)
            return line;
    return "";
}

enum class Output { InMemory, Tmpfs, Disk };

void RunBatch(benchmark::State& state, Output output)
{
    const TempFolder recordFolder(ScratchBase(true));
    const TempFolder reportFolder(ScratchBase(output != Output::Disk));
    const std::vector<std::string> records =
        SaveGeneratedRecords(recordFolder.Path(), 515, BatchSize, RecordsPerFolder);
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
