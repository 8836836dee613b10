#include "schedule/report_fields.h"

#include "platform/digit_pairs.h"

#include <algorithm>
#include <array>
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

template <typename Unsigned>
char* WholeDigits(char* end, Unsigned magnitude)
{
    char* p = end;
    while (magnitude >= 100) {
        const auto pair = static_cast<unsigned>(magnitude % 100);
        magnitude /= 100;
        p -= 2;
        PutDigitPair(p, pair);
    }
    if (magnitude >= 10) {
        p -= 2;
        PutDigitPair(p, static_cast<unsigned>(magnitude));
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
        PutDigitPair(p, static_cast<unsigned>(magnitude % 100));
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

// Blanks over the field ahead of its digits, which then leave it padded: a fixed 16, one
// store, where that covers the width.
void BlankField(char* end, int width)
{
    if (width <= 16)
        std::memset(end - 16, ' ', 16);
    else
        std::memset(end - width, ' ', static_cast<size_t>(width));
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

// A field appended by way of its Put...Before form; a width beyond the limit, which the
// report never has, gets the rest of its blanks apart.
template <typename Put>
void AppendField(std::string& out, int width, Put put)
{
    char buf[FieldRoom];
    char* end = buf + sizeof buf;
    char* begin = put(end, std::min(width, FieldWidthLimit));
    if (end - begin < width)
        out.append(static_cast<size_t>(width - (end - begin)), ' ');
    out.append(begin, end);
}

}  // namespace

char* PutFixedFieldBefore(char* end, long double value, int width, int decimals)
{
    if (TakesFastPath(value, decimals)) {
        BlankField(end, width);
        return std::min(FastDigits(end, value, decimals), end - width);
    }
    char buf[FieldRoom];
    const char* stop = GeneralDigits(buf, buf + sizeof buf, value, decimals);
    const auto length = static_cast<size_t>(stop - buf);
    char* begin = static_cast<char*>(std::memcpy(end - length, buf, length));
    if (static_cast<int>(length) >= width)
        return begin;
    std::memset(end - width, ' ', static_cast<size_t>(width) - length);
    return end - width;
}

char* PutFixedFieldBefore(char* end, double value, int width, int decimals)
{
    // Every double below the limit is what the extended overload takes the short way.
    if ((decimals == 0 || decimals == 2) && std::fabs(value) < static_cast<double>(ExactLimit)) {
        BlankField(end, width);
        return std::min(FastDigits(end, value, decimals), end - width);
    }
    return PutFixedFieldBefore(end, static_cast<long double>(value), width, decimals);
}

char* PutWholeFieldBefore(char* end, int64_t value, int width)
{
    if (value > -WholeLimit && value < WholeLimit) {
        BlankField(end, width);
        return std::min(UnitDigits(end, value, 0), end - width);
    }
    return PutFixedFieldBefore(end, static_cast<long double>(value), width, 0);
}

void AppendFixedField(std::string& out, long double value, int width, int decimals)
{
    AppendField(out, width,
                [&](char* end, int w) { return PutFixedFieldBefore(end, value, w, decimals); });
}

void AppendFixedField(std::string& out, double value, int width, int decimals)
{
    AppendField(out, width,
                [&](char* end, int w) { return PutFixedFieldBefore(end, value, w, decimals); });
}

void AppendWholeField(std::string& out, int64_t value, int width)
{
    AppendField(out, width, [&](char* end, int w) { return PutWholeFieldBefore(end, value, w); });
}

std::string FixedField(long double value, int width, int decimals)
{
    std::string text;
    AppendFixedField(text, value, width, decimals);
    return text;
}

std::string ReportRule() { return std::string(ReportRuleWidth, '_'); }

std::string_view ReportRuleLine()
{
    static constexpr auto line = [] {
        std::array<char, ReportRuleWidth + 2> text{};
        text.fill('_');
        text[ReportRuleWidth] = '\r';
        text[ReportRuleWidth + 1] = '\n';
        return text;
    }();
    return {line.data(), line.size()};
}
