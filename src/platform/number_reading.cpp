#include "platform/number_reading.h"

#include "platform/convert_error.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(const std::string& text)
{
    throw EConvertError("\"" + text + "\" не является правильным числом");
}

// Up to 18 digits with an optional point: the digits as an integer are exact in extended,
// and one correctly rounded division by a power of ten gives the correctly rounded value
// that the general conversion gives, at a fraction of its cost.
std::optional<long double> PlainDecimal(const std::string& plain)
{
    const bool negative = plain[0] == '-';
    uint64_t digits = 0;
    int count = 0, decimals = -1;
    for (size_t i = negative ? 1 : 0; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (!IsAsciiDigit(c) || ++count > 18)
            return std::nullopt;
        digits = digits * 10 + static_cast<uint64_t>(c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    long double scale = 1;
    for (int k = 0; k < decimals; ++k)
        scale *= 10;
    const long double value = static_cast<long double>(digits) / scale;
    return negative ? -value : value;
}

}  // namespace

int64_t ReadInteger(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr int64_t limit = std::numeric_limits<int64_t>::max();
    int64_t value = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
    }
    return negative ? -value : value;
}

long double ReadDecimal(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;

    // Validate the shape ourselves, then hand a point-separated copy to from_chars,
    // which is locale-independent and correctly rounded.
    std::string plain;
    size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    bool anyDigit = false, comma = false;
    for (; i < end && (IsAsciiDigit(text[i]) || text[i] == ','); ++i) {
        if (text[i] == ',') {
            if (comma)
                NotANumber(text);
            comma = true;
            plain += '.';
        } else {
            anyDigit = true;
            plain += text[i];
        }
    }
    if (!anyDigit)
        NotANumber(text);
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        bool expDigit = false;
        for (; i < end && IsAsciiDigit(text[i]); ++i, expDigit = true)
            plain += text[i];
        if (!expDigit)
            NotANumber(text);
    }
    if (i != end)
        NotANumber(text);

    if (const auto exact = PlainDecimal(plain))
        return *exact;
    long double value = 0;
    const char* first = plain.data();
    if (*first == '-')
        ++first;
    const auto [ptr, ec] = std::from_chars(first, plain.data() + plain.size(), value);
    if (ec != std::errc() || ptr != plain.data() + plain.size())
        NotANumber(text);
    return plain[0] == '-' ? -value : value;
}
