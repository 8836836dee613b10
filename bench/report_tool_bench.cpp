// The report tool over a batch of 10 000 records of random consistent deals in every
// mode: each record loaded, settled, calculated and its report composed in memory; then
// the same with each report written as the tool writes it. The batch lives in /dev/shm
// where there is one, so that the disk does not set the pace.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "cli/record_report.h"
#include "core/loan_terms.h"
#include "core/deal_checks.h"
#include "platform/atomic_file.h"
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

// The program folder of the batch, with a folder for the written reports.
struct BatchFolder : TempProgramDir {
    BatchFolder() : TempProgramDir(fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path())
    {
        fs::create_directory(Path() / "out");
    }
};

// Saves the records of generated deals that the window accepts, until the batch is full.
std::vector<std::string> SaveBatch(const BatchFolder& folder)
{
    ScriptedHost host;
    host.ProgramFilePath = folder.ProgramFile();
    DealGenerator generator(515);
    std::vector<std::string> records;
    while (static_cast<int>(records.size()) < BatchSize) {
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

void RunBatch(benchmark::State& state, bool write)
{
    BatchFolder folder;
    const std::vector<std::string> records = SaveBatch(folder);
    RecordReportOptions options;
    options.Today = EncodeDate(2026, 12, 15);
    std::ostringstream messages;
    size_t next = 0, refused = 0;
    for (auto _ : state) {
        const std::string& record = records[next];
        const auto report = ReportOfRecord(record, options, messages);
        if (!report)
            ++refused;
        else if (write)
            WriteFileAtomically((folder.Path() / "out" / fs::path(record).stem()).string() + ".txt",
                                *report);
        next = next + 1 == records.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    if (refused * 100 > static_cast<size_t>(state.iterations()))
        state.SkipWithError(("the tool refused records the window saved: " + FirstProblem(messages.str())).c_str());
}

void BM_ReportToolBatchInMemory(benchmark::State& s) { RunBatch(s, false); }
void BM_ReportToolBatchWritten(benchmark::State& s) { RunBatch(s, true); }

BENCHMARK(BM_ReportToolBatchInMemory)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_ReportToolBatchWritten)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);

} // namespace
