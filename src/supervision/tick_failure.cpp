#include "supervision/tick_failure.h"

#include "core/amount_normalisation.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "platform/number_reading.h"

#include <string_view>

namespace {

// The payment day sits inside the pay-day option's caption; its first words name it.
const char* const PaymentDayName = "День платежей";

template <typename Read>
bool FailsWith(Read read, const std::string& message)
{
    try {
        read();
    } catch (const EConvertError& error) {
        return message == error.what();
    }
    return false;
}

bool DecimalFails(const std::string& text, const std::string& message)
{
    return FailsWith([&] { ReadDecimal(text); }, message);
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// An amount is tidied one step a tick; its key is the text those steps lead to, so that
// the tick's own tidying is not taken for a new input.
std::string TidiedAmount(std::string text)
{
    for (std::string next = NormaliseAmountOnce(text); next != text;
         next = NormaliseAmountOnce(text))
        text = next;
    return text;
}

TickFailure FieldFailure(const TEdit& edit, const std::string& label, const std::string& keyText,
                         const std::string& message)
{
    return {edit.Name + '\x1f' + keyText, Trimmed(label) + "\r\n" + message};
}

// The payment day fails as a number ("1a") or as the day of a date built from it ("0").
bool PaymentDayFails(TForm1& form, const std::string& message)
{
    return DecimalFails(PaymentDayField(form).Text(), message) ||
           FailsWith([&] { StrToDate(form.Calc.WorkText); }, message);
}

}  // namespace

TickFailure DescribeTickFailure(TForm1& form, const EConvertError& error)
{
    const std::string message = error.what();
    if (DecimalFails(CommissionPercentField(form).Text(), message))
        return FieldFailure(CommissionPercentField(form), CommissionPercentFieldLabel(form).Caption,
                            CommissionPercentField(form).Text(), message);
    if (DecimalFails(AmountField(form).Text(), message))
        return FieldFailure(AmountField(form), AmountFieldLabel(form).Caption,
                            TidiedAmount(AmountField(form).Text()), message);
    if (DecimalFails(RateField(form).Text(), message))
        return FieldFailure(RateField(form), RateFieldLabel(form).Caption, RateField(form).Text(),
                            message);
    if (PaymentDayFails(form, message))
        return FieldFailure(PaymentDayField(form), PaymentDayName, PaymentDayField(form).Text(),
                            message);
    if (IsManualGridOpen(form)) {
        const TStringGrid& grid = ManualGrid(form);
        for (int row = ManualFirstRow; row <= ManualLastRow; ++row) {
            const std::string& cell = grid.Cell(2, row);
            if (!cell.empty() && DecimalFails(cell, message))
                return {grid.Name + '\x1f' + std::to_string(row) + '\x1f' + TidiedAmount(cell),
                        Trimmed(grid.Cell(2, 0)) + " № " + grid.Cell(0, row) + "\r\n" + message};
        }
    }
    return {message, message};
}
