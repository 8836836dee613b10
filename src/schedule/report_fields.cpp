#include "schedule/report_fields.h"

#include <algorithm>
#include <charconv>

namespace {

// A negative value that rounds to zero prints without its minus: "0.00", never "-0.00".
void DropMinusOfZero(std::string& text)
{
    if (!text.empty() && text[0] == '-' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; }))
        text.erase(0, 1);
}

} // namespace

std::string FixedField(long double value, int width, int decimals)
{
    char buf[128];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                      decimals);
    // Only a value beyond any amount of this program overflows the buffer.
    std::string text = result.ec == std::errc() ? std::string(buf, result.ptr) : "*";
    DropMinusOfZero(text);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string ReportRule() { return std::string(69, '_'); }
