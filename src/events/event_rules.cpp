#include "events/event_rules.h"

#include <algorithm>
#include <cmath>

const char* EventKindName(EventKind kind)
{
    switch (kind) {
    case EventKind::PartialRepayment:
        return "Частичное досрочное погашение";
    case EventKind::FullRepayment:
        return "Полное досрочное погашение";
    case EventKind::RateChange:
        return "Изменение ставки";
    }
    return "";
}

const char* RepaymentChoiceName(RepaymentChoice choice)
{
    return choice == RepaymentChoice::ShorterTerm ? "сократить срок" : "уменьшить платеж";
}

std::vector<DealEvent> InDateOrder(std::vector<DealEvent> events)
{
    std::stable_sort(events.begin(), events.end(),
                     [](const DealEvent& a, const DealEvent& b) { return a.Date < b.Date; });
    return events;
}

std::optional<std::string> EventRefusal(const DealEvent& event, TDateTime issue, TDateTime ret)
{
    const auto refusal = [&](const std::string& why) {
        return "Событие " + DateToStr(event.Date) + ": " + why;
    };
    // The issue day has no debt yet to repay or to bear a new rate.
    if (event.Date <= issue)
        return refusal("дата не позже даты выдачи кредита " + DateToStr(issue));
    if (event.Date > ret)
        return refusal("дата позже даты возврата кредита " + DateToStr(ret));
    if (event.Kind == EventKind::PartialRepayment &&
        !(event.Amount > 0 && std::isfinite(event.Amount)))
        return refusal("сумма досрочного погашения должна быть больше нуля");
    if (event.Kind == EventKind::RateChange && !(event.Rate >= 0 && event.Rate < 1000))
        return refusal("ставка должна быть от 0 до 1000 % годовых");
    return std::nullopt;
}
