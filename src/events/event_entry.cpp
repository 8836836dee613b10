#include "events/event_entry.h"

#include "core/char_classes.h"
#include "platform/convert_error.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"

namespace {

constexpr size_t MaxDecimals = 2;

bool HasMoreDecimals(const std::string& text)
{
    const size_t comma = text.find(',');
    return comma != std::string::npos && text.size() - comma - 1 > MaxDecimals;
}

// What a refusal calls the number: as asked for, and as named.
struct NumberName {
    const char* Asked;
    const char* Named;
};
constexpr NumberName RepaidAmount{"сумму погашения", "Сумма погашения"};
constexpr NumberName NewRate{"новую ставку", "Новая ставка"};

// The number of `text`, or the refusal naming it.
std::optional<long double> ReadNumber(const std::string& text, NumberName name,
                                      std::string& refusal)
{
    const std::string what = name.Named;
    if (text.empty()) {
        refusal = std::string("Введите ") + name.Asked + ".";
        return std::nullopt;
    }
    long double value = 0;
    try {
        value = ReadDecimal(text);
    } catch (const EConvertError&) {
        refusal = what + ": '" + text + "' не является числом.";
        return std::nullopt;
    }
    if (HasMoreDecimals(text)) {
        refusal = what + ": не больше двух знаков после запятой.";
        return std::nullopt;
    }
    return value;
}

}  // namespace

char32_t EventNumberKey(char32_t key) { return DecimalKey(key); }

EventEntryReading ReadEventEntry(const EventEntry& entry, TDateTime issue, TDateTime ret)
{
    EventEntryReading reading;
    DealEvent event;
    event.Date = entry.Date;
    event.Kind = entry.Kind;
    event.Choice = entry.Choice;
    if (entry.Kind == EventKind::PartialRepayment) {
        const auto amount = ReadNumber(entry.AmountText, RepaidAmount, reading.Refusal);
        if (!amount)
            return reading;
        event.Amount = *amount;
    } else if (entry.Kind == EventKind::RateChange) {
        const auto rate = ReadNumber(entry.RateText, NewRate, reading.Refusal);
        if (!rate)
            return reading;
        event.Rate = *rate;
    }
    if (auto refusal = EventRefusal(event, issue, ret)) {
        reading.Refusal = std::move(*refusal);
        return reading;
    }
    reading.Event = event;
    return reading;
}

EventEntry EntryOf(const DealEvent& event)
{
    EventEntry entry;
    entry.Date = event.Date;
    entry.Kind = event.Kind;
    entry.Choice = event.Choice;
    // A repayment of nothing is a new one: its amount is yet to be typed.
    if (event.Kind == EventKind::PartialRepayment && event.Amount > 0)
        entry.AmountText = FormatGeneral(event.Amount);
    if (event.Kind == EventKind::RateChange)
        entry.RateText = FormatGeneral(event.Rate);
    return entry;
}
