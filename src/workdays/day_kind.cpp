#include "workdays/day_kind.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<DayKind, std::string_view>, 5> Words{{
    {DayKind::Holiday, "holiday"},
    {DayKind::DayOff, "dayoff"},
    {DayKind::WorkDay, "workday"},
    {DayKind::Shortened, "short"},
    {DayKind::President, "president"},
}};

}  // namespace

std::string_view DayKindWord(DayKind kind)
{
    for (const auto& [k, word] : Words)
        if (k == kind)
            return word;
    return {};
}

std::optional<DayKind> DayKindFromWord(std::string_view word)
{
    for (const auto& [kind, w] : Words)
        if (w == word)
            return kind;
    return std::nullopt;
}

std::string_view DayKindName(std::optional<DayKind> kind)
{
    if (!kind)
        return "Обычный день недели";
    switch (*kind) {
    case DayKind::Holiday:
        return "Праздничный нерабочий день";
    case DayKind::DayOff:
        return "Выходной день (перенесенный)";
    case DayKind::WorkDay:
        return "Рабочий день (перенесенный)";
    case DayKind::Shortened:
        return "Сокращенный рабочий день";
    case DayKind::President:
        return "Нерабочий день по указу Президента";
    }
    return {};
}
