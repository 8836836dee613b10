#pragma once
#include <cstdint>
#include <string>

// A date value: days since 30 December 1899 (whole days here; the time part is always 0).
using TDateTime = double;

struct DateParts {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    bool operator==(const DateParts&) const = default;
};

bool IsValidDate(int year, int month, int day);
// Throws EConvertError for a day the calendar does not have.
TDateTime EncodeDate(int year, int month, int day);
DateParts DecodeDate(TDateTime date);
// Short date form dd.mm.yyyy.
std::string DateToStr(TDateTime date);
// Reads d.m.yyyy (leading zeros optional); throws EConvertError when the text is not
// such a date or names a day that does not exist.
TDateTime StrToDate(const std::string& text);

// Days in a month by the Gregorian calendar.
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);
