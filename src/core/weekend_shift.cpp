#include "core/weekend_shift.h"

#include "core/calendar.h"
#include "core/work_date.h"

TDateTime ShiftOffWeekend(CalcState& calc, TDateTime date, int saturdayShift, int sundayShift)
{
    ReadIntoWorkDate(calc, date);
    if (WorkDateIsSaturday(calc))
        return date + saturdayShift;
    if (WorkDateIsSunday(calc))
        return date + sundayShift;
    return date;
}

uint16_t WeekendDayWithinMonth(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    const int weekday = WeekdayNumber(calc, year, month, day);
    return WeekendDayWithinMonth(weekday, day, calc.MonthDays[month]);
}

uint16_t WeekendDayWithinMonth(int weekday, uint16_t day, uint16_t length)
{
    if (weekday == SaturdayNumber)
        return static_cast<uint16_t>(day + 2 <= length ? day + 2 : day - 1);
    if (weekday == SundayNumber)
        return static_cast<uint16_t>(day + 1 <= length ? day + 1 : day - 2);
    return day;
}
