#include "core/months_after.h"

#include <algorithm>

TDateTime MonthsAfter(TDateTime start, int months, bool monthEndToMonthEnd)
{
    const DateParts from = DecodeDate(start);
    const int monthIndex = from.Year * 12 + (from.Month - 1) + months;
    const int year = monthIndex / 12, month = monthIndex % 12 + 1;
    const int length = DaysInMonth(year, month);
    const bool fromMonthEnd = from.Day == DaysInMonth(from.Year, from.Month);
    const int day = monthEndToMonthEnd && fromMonthEnd ? length : std::min(from.Day, length);
    return static_cast<TDateTime>(SerialOfValidDate(year, month, day));
}
