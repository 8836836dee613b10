// The report tool's PDF: each report of a batch of random consistent deals turned into PDF
// bytes, as the tool does for every record, and a one-line report, whose time is what every
// document costs whatever its length.
//
// Most of a document's time is Qt's font embedding when the painter ends: for each face
// (the text's and the bold heading's) it looks up every 16-bit code point for the
// ToUnicode map, and loads each glyph used at full size with TrueType hinting, whatever the
// font's hinting preference.
#include "app/main_form.h"
#include "cli/report_format.h"
#include "core/deal_checks.h"
#include "platform/cp1251.h"
#include "platform/scripted_host.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "support/generated_deals.h"

#include <benchmark/benchmark.h>

#include <exception>
#include <vector>

namespace {

constexpr size_t Reports = 50;

// The reports of generated deals that pass the window's checks; hand-entered ones are left
// out, as they print alike.
std::vector<Cp1251Text> GeneratedReports()
{
    ScriptedHost host;
    DealGenerator generator(2026);
    std::vector<Cp1251Text> reports;
    while (reports.size() < Reports) {
        const Deal deal = generator.Next().deal;
        if (deal.HandEntered)
            continue;
        auto form = CreateMainForm(host);
        TypeDeal(*form, deal);
        form->Edit1.SetText("Заемщик " + std::to_string(reports.size()));
        if (!CheckDealWithMessages(*form))
            continue;
        ComputeSchedule(*form);
        reports.push_back(ComposeReportBytes(*form));
    }
    return reports;
}

void ConvertEach(benchmark::State& state, const std::vector<Cp1251Text>& reports)
{
    try {
        const ReportConverter converter(ReportFormat::Pdf);
        size_t next = 0;
        size_t bytes = 0;
        for (auto _ : state) {
            const std::string pdf = converter.Convert(reports[next]);
            bytes += pdf.size();
            next = (next + 1) % reports.size();
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["pdf_bytes"] = benchmark::Counter(static_cast<double>(bytes) /
                                                         static_cast<double>(state.iterations()));
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void BM_ReportPdf(benchmark::State& state)
{
    static const std::vector<Cp1251Text> reports = GeneratedReports();
    ConvertEach(state, reports);
}

void BM_OneLinePdf(benchmark::State& state)
{
    ConvertEach(state, {EncodeCp1251("Иванов\r\n").value()});
}

BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLinePdf)->Unit(benchmark::kMillisecond);

}  // namespace
