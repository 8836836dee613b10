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
    const int64_t units = std::llrint(scaled);  // the program keeps round-to-nearest-even
    auto magnitude = static_cast<uint64_t>(units < 0 ? -units : units);
    char* p = end;
    if (decimals == 2) {
        *--p = static_cast<char>('0' + magnitude % 10);
        *--p = static_cast<char>('0' + magnitude / 10 % 10);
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
    if (*out == '-' && std::all_of(out + 1, result.ptr, [](char c) { return c == '0' || c == '.'; }))
        return std::copy(out + 1, result.ptr, out);
    return result.ptr;
}

} // namespace

void AppendFixedField(std::string& out, long double value, int width, int decimals)
{
    char buf[128];
    char* begin = buf;
    char* end = buf + sizeof buf;
    if (TakesFastPath(value, decimals))
        begin = FastDigits(end, value, decimals);
    else
        end = GeneralDigits(buf, end, value, decimals);
    const long length = end - begin;
    if (length < width)
        out.append(static_cast<size_t>(width - length), ' ');
    out.append(begin, end);
}

std::string FixedField(long double value, int width, int decimals)
{
    std::string text;
    AppendFixedField(text, value, width, decimals);
    return text;
}

std::string ReportRule() { return std::string(69, '_'); }
