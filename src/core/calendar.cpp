#include "core/calendar.h"

#include "platform/date_value.h"

#include <array>
#include <chrono>

const char* const WeekdayNames[8] = {"",      "Понедельник", "Вторник",  "Среда",
                                     "Четверг", "Пятница",     "Суббота", "Воскресенье"};

void FillMonthDays(CalcState& calc, uint16_t year)
{
    // Called for every month of a schedule, often twice: copy a table, not 12 look-ups.
    static constexpr std::array<uint16_t, 13> common = {0,  31, 28, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
    calc.MonthDays = common;
    if (IsLeapYear(year))
        calc.MonthDays[2] = 29;
}

std::string WeekdayName(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    return WeekdayNames[WeekdayNumber(calc, year, month, day)];
}

int WeekdayNumber(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    using namespace std::chrono;
    FillMonthDays(calc, year);
    const bool exists = month >= 1 && month <= 12 && day >= 1 && day <= calc.MonthDays[month];
    const year_month_day date = exists
        ? std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)
        : std::chrono::year(year) / December / 31;
    // 1 January 1945 was a Monday: name number = (days since then mod 7) + 1.
    const sys_days epoch = std::chrono::year(1945) / January / 1;
    const int offset = static_cast<int>((sys_days(date) - epoch).count());
    return ((offset % 7) + 7) % 7 + 1;
}
