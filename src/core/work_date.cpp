#include "core/work_date.h"

#include "core/calendar.h"

void ReadIntoWorkDate(CalcState& calc, TDateTime date)
{
    const DateParts parts = DecodeDate(date);
    calc.WorkYear = static_cast<uint16_t>(parts.Year);
    calc.WorkMonth = static_cast<uint16_t>(parts.Month);
    calc.WorkDay = static_cast<uint16_t>(parts.Day);
    FillMonthDays(calc, calc.WorkYear);
}

uint16_t WorkMonthLength(const CalcState& calc) { return calc.MonthDays[calc.WorkMonth]; }

bool WorkDateIsSaturday(CalcState& calc)
{
    return WeekdayNumber(calc, calc.WorkYear, calc.WorkMonth, calc.WorkDay) == SaturdayNumber;
}

bool WorkDateIsSunday(CalcState& calc)
{
    return WeekdayNumber(calc, calc.WorkYear, calc.WorkMonth, calc.WorkDay) == SundayNumber;
}

TDateTime BuildDate(CalcState& calc, uint16_t day, uint16_t month, uint16_t year)
{
    calc.DayText = std::to_string(day);
    calc.MonthText = std::to_string(month);
    calc.YearText = std::to_string(year);
    calc.WorkText = calc.DayText + "." + calc.MonthText + "." + calc.YearText;
    return StrToDate(calc.WorkText);
}
