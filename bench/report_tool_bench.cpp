// The report tool over a batch of 10 000 records of random consistent deals in every
// mode: each record loaded, settled, calculated and its report composed in memory; then
// the same with each report written as the tool writes a batch (each file synced and
// renamed into place, the folder listed once and synced once at the end). The batch
// lives in /dev/shm (tmpfs) where there is one, so that the disk does not set the pace;
// the "OnDisk" run writes its reports under the system's temporary folder instead (the
// records stay in tmpfs).
#include "app/form_settle.h"
#include "app/main_form.h"
#include "cli/record_report.h"
#include "core/deal_checks.h"
#include "core/loan_terms.h"
#include "platform/atomic_batch.h"
#include "platform/scripted_host.h"
#include "records/record_format.h"
#include "records/record_writer.h"
#include "support/generated_deals.h"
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

// Saves the records of generated deals that the window accepts, until the batch is full.
std::vector<std::string> SaveBatch(const TempFolder& folder)
{
    ScriptedHost host;
    DealGenerator generator(515);
    std::vector<std::string> records;
    while (static_cast<int>(records.size()) < BatchSize) {
        const fs::path program =
            folder.Path() / ("p" + std::to_string(records.size() / RecordsPerFolder));
        fs::create_directories(program / "zaem");
        host.ProgramFilePath = (program / "zorvenka").string();
        auto form = CreateMainForm(host);
        TForm1& f = *form;
        Deal deal = generator.Next().deal;
        f.Edit1.SetText("Заемщик " + std::to_string(records.size()));
        TypeDeal(f, deal);
        // Saved as the window would show it after its ticks, so that the tool, which lets
        // the form settle again, finds it as saved.
        f.Calc.FirstTickDone = 1;
        f.Calc.EventsEnabled = 1;
        SettleForm(f);
        if (deal.HandEntered) {
            if (!CheckLoanTerms(f, 0))
                continue;
            const std::vector<std::string> grid = BalancedGridFor(f, deal);
            for (size_t row = 0; row < grid.size(); ++row)
                f.StringGrid1.SetCell(2, static_cast<int>(row) + 1, grid[row]);
            f.Calc.EventsEnabled = 1;
            SettleForm(f);
        }
        host.Boxes.clear();
        if (!CheckDealWithMessages(f) || !host.Boxes.empty())
            continue;
        const std::string path = RecordPath(f);
        if (!WriteRecordFile(path, BuildRecord(f)).empty())
            continue;
        records.push_back(path);
    }
    return records;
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
    const std::vector<std::string> records = SaveBatch(recordFolder);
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
        if (next == 0 && !batch.Finish())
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
