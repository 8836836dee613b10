#include "workdays/production_calendar.h"

#include "platform/date_value.h"

#include <array>

namespace {

// Labour Code art. 112: 1 to 8 January, 23 February, 8 March, 1 and 9 May, 12 June,
// 4 November.
bool IsFixedHoliday(int month, int day)
{
    static constexpr std::array<std::pair<int, int>, 7> Others{
        {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}, {0, 0}}};
    if (month == 1)
        return day <= 8;
    for (const auto& [m, d] : Others)
        if (m == month && d == day)
            return true;
    return false;
}

bool IsWeekend(int64_t serial)
{
    // Serial 2 (1 January 1900) was a Monday.
    const int64_t weekday = ((serial - 2) % 7 + 7) % 7;  // 0 = Monday
    return weekday >= 5;
}

}  // namespace

ProductionCalendar::ProductionCalendar(const CalendarText& text,
                                       const std::vector<CalendarChange>& changes,
                                       bool presidentDaysOff)
    : years_(text.Years), presidentDaysOff_(presidentDaysOff)
{
    for (const CalendarDay& day : text.Days)
        shipped_[day.Serial] = day.Kind;
    kinds_ = shipped_;
    for (const CalendarChange& change : changes) {
        if (change.Kind)
            kinds_[change.Serial] = *change.Kind;
        else
            kinds_.erase(change.Serial);
    }
    if (years_.empty())
        return;
    first_ = SerialOfValidDate(years_.begin()->first, 1, 1);
    const int64_t last = SerialOfValidDate(years_.rbegin()->first, 12, 31);
    working_.resize(static_cast<size_t>(last - first_ + 1));
    for (int64_t serial = first_; serial <= last; ++serial)
        working_[static_cast<size_t>(serial - first_)] = WorkingByRule(serial) ? 1 : 0;
}

bool ProductionCalendar::WorkingByRule(int64_t serial) const
{
    if (const std::optional<DayKind> kind = KindOf(serial)) {
        switch (*kind) {
        case DayKind::Holiday:
        case DayKind::DayOff:
            return false;
        case DayKind::WorkDay:
        case DayKind::Shortened:
            return true;
        case DayKind::President:
            return !presidentDaysOff_ && !IsWeekend(serial);
        }
    }
    return !IsWeekend(serial);
}

std::optional<DayKind> ProductionCalendar::KindOf(int64_t serial) const
{
    if (const auto it = kinds_.find(serial); it != kinds_.end())
        return it->second;
    const DateParts d = DecodeDate(static_cast<TDateTime>(serial));
    if (!Covers(d.Year) && IsFixedHoliday(d.Month, d.Day))
        return DayKind::Holiday;
    return std::nullopt;
}

std::optional<DayKind> ProductionCalendar::ShippedKindOf(int64_t serial) const
{
    if (const auto it = shipped_.find(serial); it != shipped_.end())
        return it->second;
    return std::nullopt;
}
