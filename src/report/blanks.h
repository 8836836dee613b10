#pragma once
// Blanks around the report's fields and lines.
#include <algorithm>
#include <string>

inline std::string WithoutTrailingBlanks(const std::string& text)
{
    const size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

inline std::string WithoutBlanksAround(const std::string& text)
{
    const std::string right = WithoutTrailingBlanks(text);
    return right.substr(std::min(right.size(), right.find_first_not_of(' ')));
}
