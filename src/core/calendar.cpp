#include "core/calendar.h"

#include "platform/date_value.h"

const char* const WeekdayNames[8] = {"",        "Понедельник", "Вторник", "Среда",
                                     "Четверг", "Пятница",     "Суббота", "Воскресенье"};

std::array<uint16_t, 13> MonthLengths(uint16_t year)
{
    // Wanted for every month of a schedule, often twice: copy a table, not 12 look-ups.
    std::array<uint16_t, 13> lengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (IsLeapYear(year))
        lengths[2] = 29;
    return lengths;
}

void FillMonthDays(CalcState& calc, uint16_t year) { calc.MonthDays = MonthLengths(year); }

std::string WeekdayName(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    return WeekdayNames[WeekdayNumber(calc, year, month, day)];
}

int WeekdayNumber(CalcState& calc, uint16_t year, uint16_t month, uint16_t day)
{
    FillMonthDays(calc, year);
    const bool exists = month >= 1 && month <= 12 && day >= 1 && day <= calc.MonthDays[month];
    return WeekdayOfSerial(exists ? SerialOfValidDate(year, month, day)
                                  : SerialOfValidDate(year, 12, 31));
}
