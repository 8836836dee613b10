#include "cli/charges_check.h"

#include "cost/charges_summary.h"
#include "cost/deal_summary.h"

bool CheckRecordCharges(const TForm1& form, const std::string& recordPath, std::ostream& messages)
{
    if (form.Calc.Charges.Empty() || !form.Calc.LastSchedule)
        return true;
    const DealSummary summary = SummarizeDeal(form, *form.Calc.LastSchedule);
    if (!summary.Charges.Refusal.empty()) {
        messages << recordPath << ": " << summary.Charges.Refusal << '\n';
        return false;
    }
    for (const std::string& warning : CapWarnings(summary))
        messages << recordPath << ": предупреждение: " << warning << '\n';
    return true;
}
