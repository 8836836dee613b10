// The report tool's formats, a record at a time over a batch of random consistent deals in
// every mode: each record loaded, settled and calculated, then its report text, its CSV
// (from the calculated schedule, and read back from the report text as before) or its
// JSON composed in memory. Compare each with the text: the calculation is the same.
#include "saved_batch.h"

#include "cli/record_csv.h"
#include "cli/record_json.h"
#include "cli/record_report.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int BatchSize = 2000;

const std::vector<std::string>& Records()
{
    static const TempFolder folder(ScratchBase(true));
    static const std::vector<std::string> records = SaveBatch(folder, BatchSize);
    return records;
}

template <typename Compose>
void RunFormat(benchmark::State& state, Compose compose)
{
    const std::vector<std::string>& records = Records();
    RecordReportOptions options;
    options.Today = EncodeDate(2026, 12, 15);
    std::ostringstream messages;
    RecordReporter reporter(options, messages);
    size_t next = 0, refused = 0, bytes = 0;
    for (auto _ : state) {
        const auto made = compose(reporter, records[next]);
        if (made)
            bytes += made->size();
        else
            ++refused;
        next = next + 1 == records.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    if (refused * 100 > static_cast<size_t>(state.iterations()))
        state.SkipWithError(
            ("the tool refused records the window saved: " + FirstProblem(messages.str())).c_str());
}

void BM_RecordText(benchmark::State& s)
{
    RunFormat(s, [](RecordReporter& r, const std::string& record) {
        auto report = r.Report(record);
        return report ? std::optional<std::string>(std::move(*report).Bytes()) : std::nullopt;
    });
}

void BM_RecordCsv(benchmark::State& s) { RunFormat(s, CsvOfRecord); }
void BM_RecordCsvReadBackFromText(benchmark::State& s) { RunFormat(s, CsvOfRecordReport); }
void BM_RecordJson(benchmark::State& s) { RunFormat(s, JsonOfRecord); }

BENCHMARK(BM_RecordText)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_RecordCsv)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_RecordCsvReadBackFromText)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);
BENCHMARK(BM_RecordJson)->Unit(benchmark::kMicrosecond)->Iterations(BatchSize);

}  // namespace
