#include "schedule/report_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

// Our own digits for the common case: the report prints thousands of amounts, and the
// general long double conversion takes most of its time.
namespace {

// Below this a double's value times 100 is exact in extended (53 + 7 bits) and fits an
// int64, so rounding it to an integer is rounding the exact decimal value.
constexpr long double ExactLimit = 1e13L;

bool TakesFastPath(long double value, int decimals)
{
    return (decimals == 0 || decimals == 2) && std::fabs(value) < ExactLimit &&
           static_cast<long double>(static_cast<double>(value)) == value;
}

// The text of round(value × 10^decimals) with the point put back, written backwards so
// that it ends at `end`; zero has no minus. Returns where it begins.
char* FastDigits(char* end, long double value, int decimals)
{
    const long double scaled = decimals == 2 ? value * 100 : value;
    // rintl keeps the program's round-to-nearest-even and, unlike llrintl, is no library
    // call; the whole number it gives is below 2^53, so the double holds it exactly.
    const auto units = static_cast<int64_t>(static_cast<double>(std::rintl(scaled)));
    auto magnitude = static_cast<uint64_t>(units < 0 ? -units : units);
    char* p = end;
    if (decimals == 2) {
        const auto cents = static_cast<unsigned>(magnitude % 100);
        *--p = static_cast<char>('0' + cents % 10);
        *--p = static_cast<char>('0' + cents / 10);
        *--p = '.';
        magnitude /= 100;
    }
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (units < 0)
        *--p = '-';
    return p;
}

char* GeneralDigits(char* out, char* limit, long double value, int decimals)
{
    const auto result = std::to_chars(out, limit, value, std::chars_format::fixed, decimals);
    // Only a value beyond any amount of this program overflows the buffer.
    if (result.ec != std::errc()) {
        *out = '*';
        return out + 1;
    }
    // A negative value that rounds to zero prints without its minus: "0.00", never "-0.00".
    if (*out == '-' &&
        std::all_of(out + 1, result.ptr, [](char c) { return c == '0' || c == '.'; }))
        return std::copy(out + 1, result.ptr, out);
    return result.ptr;
}

}  // namespace

void AppendFixedField(std::string& out, long double value, int width, int decimals)
{
    char buf[128];
    if (TakesFastPath(value, decimals) && width <= 64) {
        // Digits and the blanks before them in one piece, appended at once.
        char* end = buf + sizeof buf;
        char* begin = FastDigits(end, value, decimals);
        while (end - begin < width)
            *--begin = ' ';
        out.append(begin, end);
        return;
    }
    const char* end = GeneralDigits(buf, buf + sizeof buf, value, decimals);
    const long length = end - buf;
    if (length < width)
        out.append(static_cast<size_t>(width - length), ' ');
    out.append(buf, static_cast<size_t>(length));
}

std::string FixedField(long double value, int width, int decimals)
{
    std::string text;
    AppendFixedField(text, value, width, decimals);
    return text;
}

std::string ReportRule() { return std::string(69, '_'); }
