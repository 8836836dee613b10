#include "events/fee_rules.h"

#include "core/char_classes.h"
#include "platform/convert_error.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/utf8.h"

#include <cmath>

namespace {

// Far beyond any fee of a consumer loan, and within what the cash flows sum exactly.
constexpr long double MaxFeeRoubles = 1e12L;

size_t DecimalsOf(const std::string& text)
{
    const size_t comma = text.find(',');
    return comma == std::string::npos ? 0 : text.size() - comma - 1;
}

bool HasControlCharacter(const std::string& text)
{
    bool control = false;
    ForEachCodePoint(
        text, [&](char32_t ch) { control = control || ch < 0x20 || ch == 0x7F || ch == 0xFFFD; });
    return control;
}

std::string FeeName(const DealFee& fee)
{
    return std::string("Платеж «") + FeeScheduleName(fee.Schedule) + "» " + DateToStr(fee.Date);
}

// The number the entry holds, or why not, naming it as `what`.
std::optional<long double> ReadEntryNumber(const std::string& text, const std::string& what,
                                           size_t decimals, std::string& refusal)
{
    if (text.empty()) {
        refusal = "Введите " + what + ".";
        return std::nullopt;
    }
    long double value = 0;
    try {
        value = ReadDecimal(text);
    } catch (const EConvertError&) {
        refusal = "'" + text + "' не является числом.";
        return std::nullopt;
    }
    if (DecimalsOf(text) > decimals) {
        refusal =
            "Не больше " + std::to_string(decimals) + " знаков после запятой: '" + text + "'.";
        return std::nullopt;
    }
    return value;
}

}  // namespace

const char* FeeScheduleName(FeeSchedule schedule)
{
    switch (schedule) {
    case FeeSchedule::OneOff:
        return "разовый";
    case FeeSchedule::Yearly:
        return "ежегодный";
    case FeeSchedule::Monthly:
        return "ежемесячный";
    case FeeSchedule::BalancePercent:
        return "% от остатка долга";
    }
    return "";
}

const char* FeePayeeName(FeePayee payee)
{
    return payee == FeePayee::Lender ? "кредитору" : "третьему лицу";
}

std::optional<std::string> FeeRefusal(const DealFee& fee, TDateTime issue, TDateTime ret)
{
    const auto refusal = [&](const std::string& why) { return FeeName(fee) + ": " + why; };
    if (fee.Date < issue)
        return refusal("дата раньше даты выдачи кредита " + DateToStr(issue));
    if (fee.Date > ret)
        return refusal("дата позже даты возврата кредита " + DateToStr(ret));
    if (!std::isfinite(fee.Amount) || fee.Amount < 0)
        return refusal("сумма не может быть отрицательной");
    if (fee.Amount == 0)
        return refusal("сумма должна быть больше нуля");
    if (fee.Schedule == FeeSchedule::BalancePercent && fee.Amount > 100)
        return refusal("процент от остатка долга не может быть больше 100");
    if (fee.Amount > MaxFeeRoubles)
        return refusal("сумма слишком велика");
    if (HasControlCharacter(fee.Reason))
        return refusal("в основании есть непечатаемые символы");
    if (Utf8Length(fee.Reason) > MaxFeeReasonChars)
        return refusal("основание длиннее " + std::to_string(MaxFeeReasonChars) + " знаков");
    return std::nullopt;
}

std::optional<std::string> MarketPercentRefusal(long double percent)
{
    if (!(percent > 0 && percent < 1000))
        return "Среднерыночное значение ПСК должно быть больше 0 и меньше 1000 % годовых.";
    return std::nullopt;
}

char32_t FeeNumberKey(char32_t key) { return DecimalKey(key); }

FeeEntryReading ReadFeeEntry(const FeeEntry& entry, TDateTime issue, TDateTime ret)
{
    FeeEntryReading reading;
    const bool percent = entry.Schedule == FeeSchedule::BalancePercent;
    const auto amount =
        ReadEntryNumber(entry.AmountText, percent ? "процент от остатка долга" : "сумму платежа",
                        percent ? 3 : 2, reading.Refusal);
    if (!amount)
        return reading;
    DealFee fee{entry.Schedule, entry.Date, *amount, entry.Payee, entry.InFullCost, entry.Reason};
    if (auto refusal = FeeRefusal(fee, issue, ret)) {
        reading.Refusal = std::move(*refusal);
        return reading;
    }
    reading.Fee = std::move(fee);
    return reading;
}

FeeEntry EntryOf(const DealFee& fee)
{
    FeeEntry entry{fee.Schedule, fee.Date, {}, fee.Payee, fee.InFullCost, fee.Reason};
    // A fee of nothing is a new one: its amount is yet to be typed.
    if (fee.Amount > 0)
        entry.AmountText = FormatGeneral(fee.Amount);
    return entry;
}

MarketPercentReading ReadMarketPercent(const std::string& text)
{
    MarketPercentReading reading;
    if (text.empty())
        return reading;
    const auto percent = ReadEntryNumber(text, "среднерыночное значение ПСК", 3, reading.Refusal);
    if (!percent)
        return reading;
    if (auto refusal = MarketPercentRefusal(*percent)) {
        reading.Refusal = std::move(*refusal);
        return reading;
    }
    reading.Percent = percent;
    return reading;
}
