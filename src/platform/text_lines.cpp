#include "platform/text_lines.h"

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        const size_t length = end - start - (end > start && text[end - 1] == '\r' ? 1 : 0);
        lines.emplace_back(text, start, length);
        start = last ? text.size() : end + 1;
    }
    return lines;
}
