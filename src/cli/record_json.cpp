#include "cli/record_json.h"

#include "cost/deal_json.h"
#include "cost/mode_comparison.h"
#include "platform/convert_error.h"

std::optional<std::string> JsonOfRecord(const std::string& recordPath,
                                        const RecordReportOptions& options, std::ostream& messages)
{
    auto calculated = CalculateRecord(recordPath, options, messages);
    if (!calculated)
        return std::nullopt;
    const auto& form = calculated->Form;
    try {
        const auto mode = CurrentCalculationMode(*form);
        return DealJson(form->Edit1.Text(),
                        mode ? std::optional<std::string>(CalculationModeName(*mode))
                             : std::nullopt,
                        SummarizeDeal(*form));
    } catch (const EConvertError& e) {
        messages << recordPath << ": " << e.what() << '\n';
        return std::nullopt;
    }
}
