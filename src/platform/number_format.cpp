#include "platform/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Precision = 15;

std::string StripZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

}  // namespace

std::string FormatGeneral(long double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    if (value == 0)
        return "0";
    // Whole numbers below 1E15 (the grid's row numbers, most amounts) are their own
    // shortest form; the general path below takes a hundred times longer.
    if (std::fabs(value) < 1e15L && value == std::truncl(value)) {
        char digits[24];
        return std::string(
            digits, std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(value)).ptr);
    }

    // 15 significant digits, then decide between fixed and exponent form from the
    // exponent of the rounded value (9,99999999999999995 rounds up into the next decade).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", Precision - 1, value);
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const auto ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    digits = StripZeros(digits);

    std::string out = negative ? "-" : "";
    if (exponent >= Precision || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const auto intLen = static_cast<size_t>(exponent + 1);
    if (digits.size() <= intLen) {
        out += digits + std::string(intLen - digits.size(), '0');
    } else {
        out += digits.substr(0, intLen) + "," + digits.substr(intLen);
    }
    return out;
}
