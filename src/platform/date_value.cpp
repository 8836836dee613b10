#include "platform/date_value.h"

#include "platform/convert_error.h"
#include "platform/digit_pairs.h"
#include "platform/number_reading.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace std::chrono;

// 01.01.1970 is day 25569 of the 1899 epoch.
constexpr int UnixEpochSerial = 25569;

[[noreturn]] void NotADate(const std::string& text)
{
    throw EConvertError("\"" + text + "\" не является правильной датой");
}

bool IsDigitsOnly(const std::string& s)
{
    if (s.empty() || s.size() > 4)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Days from 1 March 0000 (z) to the civil date, in eras of 400 years.
DateParts CivilFromDays(int64_t z)
{
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;  // months from March
    const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// The same for z below 2^30, by "Euclidean affine functions and their application to
// calendar algorithms" (Neri, Schneider 2022): a few multiplications, no long division.
DateParts CivilFromDaysShort(uint32_t z)
{
    const uint32_t n1 = 4 * z + 3;
    const uint32_t century = n1 / 146097;
    const uint32_t n2 = (n1 % 146097) | 3;  // 4 × day of the century + 3
    const uint64_t p2 = uint64_t{2939745} * n2;
    const auto yearOfCentury = static_cast<uint32_t>(p2 >> 32);
    const uint32_t dayOfYear = static_cast<uint32_t>(p2) / 2939745 / 4;  // from 1 March
    const uint32_t n3 = 2141 * dayOfYear + 197913;
    const uint32_t shiftedMonth = n3 >> 16;  // 3..14, March to February
    const int day = static_cast<int>((n3 & 0xFFFF) / 2141 + 1);
    const bool january = dayOfYear >= 306;  // January or February of the next year
    const int month = static_cast<int>(january ? shiftedMonth - 12 : shiftedMonth);
    const int year = static_cast<int>(100 * century + yearOfCentury + (january ? 1 : 0));
    return {year, month, day};
}

}  // namespace

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day)
{
    if (!IsValidDate(year, month, day)) {
        char text[48];
        std::snprintf(text, sizeof text, "%d.%d.%d", day, month, year);
        NotADate(text);
    }
    return static_cast<TDateTime>(SerialOfValidDate(year, month, day));
}

DateParts DecodeDate(TDateTime date)
{
    // The civil calendar from a day count in eras of 400 years, from 1 March 0000 on
    // (H. Hinnant's days-to-civil); cheaper than the library's conversion in the report's
    // and the grid's thousands of dates.
    // floor() without the library call: the value is a whole day count in the tables.
    auto serial = static_cast<int64_t>(date);
    if (static_cast<TDateTime>(serial) > date)
        --serial;
    // Days from 1900 to past 9999 take C. Neri and L. Schneider's shorter steps in 32
    // unsigned bits; the rest of the range the general ones in 64.
    if (serial >= 0 && serial <= 3'000'000)
        return CivilFromDaysShort(static_cast<uint32_t>(serial - UnixEpochSerial + 719468));
    return CivilFromDays(serial - UnixEpochSerial + 719468);
}

char* PutShortDateBefore(char* end, TDateTime date)
{
    const DateParts p = DecodeDate(date);
    if (p.Year < 0 || p.Year > 9999) {
        char text[ShortDateRoom];
        const auto length = static_cast<size_t>(
            std::snprintf(text, sizeof text, "%02d.%02d.%04d", p.Day, p.Month, p.Year));
        return static_cast<char*>(std::memcpy(end - length, text, length));
    }
    // Reports and the grid write thousands of dates: digits by pairs, not a format string.
    char* begin = end - 10;
    PutDigitPair(begin, static_cast<uint32_t>(p.Day));
    begin[2] = '.';
    PutDigitPair(begin + 3, static_cast<uint32_t>(p.Month));
    begin[5] = '.';
    PutFourDigits(begin + 6, static_cast<uint32_t>(p.Year));
    return begin;
}

void AppendShortDate(std::string& out, TDateTime date)
{
    char text[ShortDateRoom];
    char* end = text + sizeof text;
    out.append(PutShortDateBefore(end, date), end);
}

std::string DateToStr(TDateTime date)
{
    std::string text;
    AppendShortDate(text, date);
    return text;
}

TDateTime StrToDate(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    const std::string s = text.substr(begin, end - begin);
    const auto dot1 = s.find('.');
    const auto dot2 = dot1 == std::string::npos ? dot1 : s.find('.', dot1 + 1);
    if (dot2 == std::string::npos)
        NotADate(text);
    const std::string d = s.substr(0, dot1), m = s.substr(dot1 + 1, dot2 - dot1 - 1),
                      y = s.substr(dot2 + 1);
    if (!IsDigitsOnly(d) || !IsDigitsOnly(m) || !IsDigitsOnly(y))
        NotADate(text);
    const int day = static_cast<int>(ReadInteger(d)), month = static_cast<int>(ReadInteger(m)),
              year = static_cast<int>(ReadInteger(y));
    if (!IsValidDate(year, month, day))
        NotADate(text);
    return EncodeDate(year, month, day);
}
