#include "workdays/working_day_move.h"

namespace {

bool Working(const ProductionCalendar& calendar, int64_t firstSerial, int day)
{
    return calendar.IsWorkingDay(firstSerial + day - 1);
}

}  // namespace

uint16_t WorkingDayWithinMonth(const ProductionCalendar& calendar, int64_t firstSerial,
                               uint16_t day, uint16_t length)
{
    if (Working(calendar, firstSerial, day))
        return day;
    for (int next = day + 1; next <= length; ++next)
        if (Working(calendar, firstSerial, next))
            return static_cast<uint16_t>(next);
    return WorkingDayBackWithinMonth(calendar, firstSerial, day);
}

uint16_t WorkingDayBackWithinMonth(const ProductionCalendar& calendar, int64_t firstSerial,
                                   uint16_t day)
{
    for (int before = day; before >= 1; --before)
        if (Working(calendar, firstSerial, before))
            return static_cast<uint16_t>(before);
    return day;
}
