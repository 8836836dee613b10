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

// The digits of magnitude with the point `decimals` (0 or 2) places from the right.
template <typename Unsigned>
char* PointedDigits(char* end, Unsigned magnitude, int decimals)
{
    if (decimals == 2) {
        end -= 3;
        end[0] = '.';
        PutDigitPair(end + 1, static_cast<uint32_t>(magnitude % 100));
        magnitude /= 100;
    }
    return DigitsBefore(end, magnitude);
}

// The text of `units` (|units| < 10^15) with the point put `decimals` (0 or 2) places from
// the right, written backwards so that it ends at `end`; zero has no minus. Returns where
// it begins; writes nothing more than 19 bytes before `end`.
char* UnitDigits(char* end, int64_t units, int decimals)
{
    const auto magnitude =
        units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    // Most amounts of a report are below 2^32 kopecks, where the division is cheaper.
    char* p = magnitude <= UINT32_MAX
                  ? PointedDigits(end, static_cast<uint32_t>(magnitude), decimals)
                  : PointedDigits(end, magnitude, decimals);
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

// The field's blanks before digits that begin at `digits`: a fixed 16, one store, where
// that covers them. Returns where the field begins.
char* PadBefore(char* digits, char* end, int width)
{
    char* begin = end - width;
    if (begin >= digits)
        return digits;
    if (digits - begin <= 16)
        std::memset(digits - 16, ' ', 16);
    else
        std::memset(begin, ' ', static_cast<size_t>(digits - begin));
    return begin;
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
    if (TakesFastPath(value, decimals))
        return PadBefore(FastDigits(end, value, decimals), end, width);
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
    if ((decimals == 0 || decimals == 2) && std::fabs(value) < static_cast<double>(ExactLimit))
        return PadBefore(FastDigits(end, value, decimals), end, width);
    return PutFixedFieldBefore(end, static_cast<long double>(value), width, decimals);
}

char* PutWholeFieldBefore(char* end, int64_t value, int width)
{
    if (value > -WholeLimit && value < WholeLimit)
        return PadBefore(UnitDigits(end, value, 0), end, width);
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
