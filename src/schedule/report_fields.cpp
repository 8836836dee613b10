#include "schedule/report_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

// Our own digits for the common case: the report prints thousands of amounts, and the
// general long double conversion takes most of its time.
namespace {

// Below this a double's value times 100 is exact in extended (53 + 7 bits) and fits an
// int64, so rounding it to an integer is rounding the exact decimal value.
constexpr long double ExactLimit = 1e13L;
constexpr int64_t WholeLimit = 10'000'000'000'000;  // the same for whole numbers

bool TakesFastPath(long double value, int decimals)
{
    return (decimals == 0 || decimals == 2) && std::fabs(value) < ExactLimit &&
           static_cast<long double>(static_cast<double>(value)) == value;
}

// "00" to "99": the digits go out two at a time.
constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233"
                              "34353637383940414243444546474849505152535455565758596061626364656667"
                              "6869707172737475767778798081828384858687888990919293949596979899";

template <typename Unsigned>
char* WholeDigits(char* end, Unsigned magnitude)
{
    char* p = end;
    while (magnitude >= 100) {
        const auto pair = static_cast<unsigned>(magnitude % 100);
        magnitude /= 100;
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * pair, 2);
    }
    if (magnitude >= 10) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * magnitude, 2);
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    return p;
}

// The text of `units` with the point put `decimals` (0 or 2) places from the right,
// written backwards so that it ends at `end`; zero has no minus. Returns where it begins.
char* UnitDigits(char* end, int64_t units, int decimals)
{
    auto magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    char* p = end;
    if (decimals == 2) {
        p -= 2;
        std::memcpy(p, DigitPairs + 2 * (magnitude % 100), 2);
        *--p = '.';
        magnitude /= 100;
    }
    // Most amounts of a report are below 2^32 roubles, where the division is cheaper.
    p = magnitude <= UINT32_MAX ? WholeDigits(p, static_cast<uint32_t>(magnitude))
                                : WholeDigits(p, magnitude);
    if (units < 0)
        *--p = '-';
    return p;
}

// round(value × 10^decimals), written as UnitDigits writes it.
char* FastDigits(char* end, long double value, int decimals)
{
    const long double scaled = decimals == 2 ? value * 100 : value;
    // rintl keeps the program's round-to-nearest-even and, unlike llrintl, is no library
    // call; the whole number it gives is below 2^53, so the double holds it exactly.
    return UnitDigits(end, static_cast<int64_t>(static_cast<double>(std::rintl(scaled))), decimals);
}

// Digits and the blanks before them in one piece, appended at once; `width` <= 64.
void AppendPadded(std::string& out, char* digits, char* end, int width)
{
    char* begin = std::min(digits, end - width);
    std::memset(begin, ' ', static_cast<size_t>(digits - begin));
    out.append(begin, end);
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
        char* end = buf + sizeof buf;
        AppendPadded(out, FastDigits(end, value, decimals), end, width);
        return;
    }
    const char* end = GeneralDigits(buf, buf + sizeof buf, value, decimals);
    const long length = end - buf;
    if (length < width)
        out.append(static_cast<size_t>(width - length), ' ');
    out.append(buf, static_cast<size_t>(length));
}

void AppendFixedField(std::string& out, double value, int width, int decimals)
{
    // Every double below the limit is what the extended overload takes the short way.
    if ((decimals == 0 || decimals == 2) && std::fabs(value) < static_cast<double>(ExactLimit) &&
        width <= 64) {
        char buf[96];
        char* end = buf + sizeof buf;
        AppendPadded(out, FastDigits(end, value, decimals), end, width);
        return;
    }
    AppendFixedField(out, static_cast<long double>(value), width, decimals);
}

void AppendWholeField(std::string& out, int64_t value, int width)
{
    if (value > -WholeLimit && value < WholeLimit && width <= 64) {
        char buf[96];
        char* end = buf + sizeof buf;
        AppendPadded(out, UnitDigits(end, value, 0), end, width);
        return;
    }
    AppendFixedField(out, static_cast<long double>(value), width, 0);
}

std::string FixedField(long double value, int width, int decimals)
{
    std::string text;
    AppendFixedField(text, value, width, decimals);
    return text;
}

std::string ReportRule() { return std::string(69, '_'); }
