#include "cli/stored_values.h"

#include "form/named_fields.h"
#include "options/deal_options.h"
#include "platform/date_value.h"

std::vector<StoredValue> StoredValuesOf(const TForm1& form)
{
    return {
        {"borrower", BorrowerField(form).Text()},
        {"amount", AmountField(form).Text()},
        {"deferral", DeferralField(form).Text()},
        {"rate", RateField(form).Text()},
        {"term", TermField(form).Text()},
        {"issue date", DateToStr(IssueDatePicker(form).Date)},
        {"return date", DateToStr(ReturnDatePicker(form).Date)},
        {"first repayment date", DateToStr(FirstRepaymentPicker(form).Date)},
        {"payment day", PaymentDayField(form).Text()},
        {"commission", CommissionPercentField(form).Text()},
        {"checked option boxes", CheckedBoxNumbers(ReadDealOptions(form))},
    };
}

void WriteChangedValues(std::ostream& out, const std::string& record,
                        const std::vector<StoredValue>& before,
                        const std::vector<StoredValue>& after)
{
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (before[i].Text != after[i].Text)
            out << record << ": " << before[i].Name << " \"" << before[i].Text << "\" changed to \""
                << after[i].Text << "\" as the window cleans it\n";
}
