#include "cli/record_json.h"

#include "cost/deal_json.h"
#include "cost/mode_comparison.h"
#include "platform/convert_error.h"

std::optional<std::string> JsonOfRecord(RecordReporter& reporter, const std::string& recordPath)
{
    TForm1* form = reporter.Calculate(recordPath);
    if (!form)
        return std::nullopt;
    try {
        const auto mode = CurrentCalculationMode(*form);
        return DealJson(form->Edit1.Text(),
                        mode ? std::optional<std::string>(CalculationModeName(*mode))
                             : std::nullopt,
                        SummarizeDeal(*form, form->Calc.LastSchedule.value()));
    } catch (const EConvertError& e) {
        reporter.Messages() << recordPath << ": " << e.what() << '\n';
        return std::nullopt;
    }
}
