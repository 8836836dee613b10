#include "cli/record_report.h"

#include "app/form_settle.h"
#include "app/main_form.h"
#include "core/command_guard.h"
#include "core/deal_checks.h"
#include "platform/convert_error.h"
#include "records/record_load.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"

#include <filesystem>

namespace fs = std::filesystem;

bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages)
{
    form.Calc.FirstTickDone = 1;  // the window is long past its first tick when a record opens
    const fs::path record(recordPath);
    if (!LoadRecordFile(form, {recordPath, record.filename().string()}))
        return false;
    try {
        if (!options.AsIs)
            SettleForm(form);
        FillUnstoredValues(form);
    } catch (const EConvertError& e) {
        messages << e.what() << '\n';
        return false;
    }
    return true;
}

std::optional<CalculatedRecord> CalculateRecord(const std::string& recordPath,
                                                const RecordReportOptions& options,
                                                std::ostream& messages)
{
    CalculatedRecord calculated;
    calculated.Host = std::make_unique<ConsoleHost>(messages, options.Today);
    // Nothing is written beside this program file: the calculation alone is wanted.
    calculated.Host->SetProgramFile((fs::path(recordPath).parent_path() / "zorvenka").string());
    calculated.Form = CreateMainForm(*calculated.Host);
    TForm1& form = *calculated.Form;
    if (!LoadRecordForReport(form, recordPath, options, messages))
        return std::nullopt;
    bool done = false;
    RunGuardedCommand(form, [&] {
        if (!CheckDealWithMessages(form))
            return;
        ComputeSchedule(form);
        form.Calc.EventsEnabled = 1;
        done = true;
    });
    if (!done)
        return std::nullopt;
    return calculated;
}

std::optional<std::string> ReportOfRecord(const std::string& recordPath,
                                          const RecordReportOptions& options,
                                          std::ostream& messages)
{
    auto calculated = CalculateRecord(recordPath, options, messages);
    if (!calculated)
        return std::nullopt;
    std::optional<std::string> report;
    RunGuardedCommand(*calculated->Form, [&] { report = ComposeReportBytes(*calculated->Form); });
    return report;
}
