#include "cli/record_json.h"

#include "cost/deal_json.h"
#include "cost/mode_comparison.h"
#include "form/named_fields.h"
#include "platform/convert_error.h"

std::optional<std::string> JsonOfRecord(RecordReporter& reporter, const std::string& recordPath)
{
    TForm1* form = reporter.Calculate(recordPath);
    if (!form)
        return std::nullopt;
    try {
        const auto mode = CurrentCalculationMode(*form);
        const CalculatedSchedule& schedule = form->Calc.LastSchedule.value();
        std::optional<EventsOutcome> events;
        if (!reporter.Events().empty()) {
            EventsResult result =
                WorkOutEvents(*form, ReadDealTerms(*form, ManualAmountsReading::Skip), schedule,
                              reporter.Events());
            if (!result.Outcome) {
                reporter.Messages() << recordPath << ": " << result.Refusal << '\n';
                return std::nullopt;
            }
            events = std::move(result.Outcome);
        }
        return DealJson(
            BorrowerField(*form).Text(),
            mode ? std::optional<std::string>(CalculationModeName(*mode)) : std::nullopt,
            SummarizeDeal(*form, schedule), events ? &*events : nullptr, form->Calc.Charges.Fees);
    } catch (const EConvertError& e) {
        reporter.Messages() << recordPath << ": " << e.what() << '\n';
        return std::nullopt;
    }
}
