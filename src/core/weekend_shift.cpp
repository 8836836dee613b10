#include "core/weekend_shift.h"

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
