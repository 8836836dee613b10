#include "platform/utf8.h"

std::u32string Utf8ToCodePoints(const std::string& text)
{
    std::u32string out;
    out.reserve(text.size());
    ForEachCodePoint(text, [&out](char32_t ch) { out.push_back(ch); });
    return out;
}

std::string CodePointToUtf8(char32_t ch)
{
    std::string out;
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}

std::string CodePointsToUtf8(const std::u32string& chars)
{
    std::string out;
    out.reserve(chars.size() * 2);
    for (char32_t ch : chars)
        out += CodePointToUtf8(ch);
    return out;
}

size_t Utf8Length(const std::string& text) { return Utf8ToCodePoints(text).size(); }

std::string Utf8Left(const std::string& text, size_t count)
{
    const auto chars = Utf8ToCodePoints(text);
    return CodePointsToUtf8(chars.substr(0, count));
}
