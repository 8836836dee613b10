#include "core/working_day_shift.h"

#include "core/calendar.h"
#include "core/weekend_shift.h"
#include "core/work_date.h"
#include "platform/date_value.h"
#include "workdays/working_day_move.h"

#include <cmath>

namespace {

TDateTime StepToWorkingDay(CalcState& calc, TDateTime date, int step)
{
    ReadIntoWorkDate(calc, date);
    const ProductionCalendar& calendar = *calc.Calendar;
    const int64_t serial = static_cast<int64_t>(std::floor(date));
    int64_t moved = serial;
    // Ends: a year the calendar does not cover keeps the plain week's working days.
    while (!calendar.IsWorkingDay(moved))
        moved += step;
    return date + static_cast<TDateTime>(moved - serial);
}

}  // namespace

TDateTime ShiftToWorkingDayForward(CalcState& calc, TDateTime date)
{
    return calc.Calendar ? StepToWorkingDay(calc, date, 1) : ShiftWeekendForward(calc, date);
}

TDateTime ShiftToWorkingDayBack(CalcState& calc, TDateTime date)
{
    return calc.Calendar ? StepToWorkingDay(calc, date, -1) : ShiftWeekendBack(calc, date);
}

uint16_t WorkingDayInMonth(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    if (!calc.Calendar || month < 1 || month > 12)
        return WeekendDayWithinMonth(calc, year, month, day);
    FillMonthDays(calc, year);
    const uint16_t length = calc.MonthDays[month];
    if (day < 1 || day > length)
        return WeekendDayWithinMonth(calc, year, month, day);
    return WorkingDayWithinMonth(*calc.Calendar, SerialOfValidDate(year, month, 1), day, length);
}
