#include "cli/stored_values.h"

#include "options/deal_options.h"
#include "platform/date_value.h"

std::vector<StoredValue> StoredValuesOf(const TForm1& form)
{
    return {
        {"borrower", form.Edit1.Text()},
        {"amount", form.Edit2.Text()},
        {"deferral", form.Edit3.Text()},
        {"rate", form.Edit4.Text()},
        {"term", form.Edit5.Text()},
        {"issue date", DateToStr(form.DateTimePicker1.Date)},
        {"return date", DateToStr(form.DateTimePicker2.Date)},
        {"first repayment date", DateToStr(form.DateTimePicker3.Date)},
        {"payment day", form.Edit6.Text()},
        {"commission", form.Edit7.Text()},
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
