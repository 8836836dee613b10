#include "platform/cp1251_lines.h"

#include "platform/cp1251.h"

std::vector<std::string> Cp1251Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    const std::string text = Cp1251ToUtf8(bytes);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        size_t cut = end;
        if (cut > start && text[cut - 1] == '\r')
            --cut;
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}
