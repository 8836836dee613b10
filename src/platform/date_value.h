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
// The date value of a day the calendar has (IsValidDate), without the check.
inline int64_t SerialOfValidDate(int year, int month, int day)
{
    // Days from 1 March 0000 in eras of 400 years (H. Hinnant's days-from-civil), moved to
    // the 1899 epoch: the tables' thousands of dates need nothing heavier.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 693899;
}
// Throws EConvertError for a day the calendar does not have.
TDateTime EncodeDate(int year, int month, int day);
DateParts DecodeDate(TDateTime date);
// Short date form dd.mm.yyyy.
std::string DateToStr(TDateTime date);
// The same, appended to `out`.
void AppendShortDate(std::string& out, TDateTime date);
// The same written so that it ends at `end`, with ShortDateRoom bytes of room before it;
// returns where it begins. Years 0 to 9999 take 10 bytes.
inline constexpr size_t ShortDateRoom = 24;
char* PutShortDateBefore(char* end, TDateTime date);
// Reads d.m.yyyy (leading zeros optional); throws EConvertError when the text is not
// such a date or names a day that does not exist.
TDateTime StrToDate(const std::string& text);

// Days in a month by the Gregorian calendar.
// Inline: the schedules ask for them once a payment or more.
inline bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
inline int DaysInMonth(int year, int month)
{
    constexpr int lengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month];
}
