#include "cli/record_json.h"

#include "app/main_form.h"
#include "cli/console_host.h"
#include "core/deal_checks.h"
#include "cost/deal_json.h"
#include "cost/mode_comparison.h"
#include "platform/convert_error.h"
#include "schedule/calculate_command.h"

#include <filesystem>

std::optional<std::string> JsonOfRecord(const std::string& recordPath,
                                        const RecordReportOptions& options,
                                        std::ostream& messages)
{
    ConsoleHost host(messages, options.Today);
    // Nothing is written beside this program file: the calculation alone is wanted.
    host.SetProgramFile((std::filesystem::path(recordPath).parent_path() / "zorvenka").string());
    auto form = CreateMainForm(host);
    if (!LoadRecordForReport(*form, recordPath, options, messages))
        return std::nullopt;
    try {
        if (!CheckDealWithMessages(*form))
            return std::nullopt;
        ComputeSchedule(*form);
        const auto mode = CurrentCalculationMode(*form);
        return DealJson(form->Edit1.Text(),
                        mode ? std::optional<std::string>(CalculationModeName(*mode)) : std::nullopt,
                        SummarizeDeal(*form));
    } catch (const EConvertError& e) {
        messages << recordPath << ": " << e.what() << '\n';
        return std::nullopt;
    }
}
