#include "schedule/report_fields.h"

#include <charconv>

std::string FixedField(long double value, int width, int decimals)
{
    char buf[128];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                      decimals);
    // Only a value beyond any amount of this program overflows the buffer.
    std::string text = result.ec == std::errc() ? std::string(buf, result.ptr) : "*";
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string ReportRule() { return std::string(69, '_'); }
