#pragma once
#include <string>
#include <string_view>
#include <vector>

struct Utf8Char {
    char32_t Code = 0;
    size_t Length = 0;  // bytes it takes
};

// The character that starts at byte `i` (< size) of a UTF-8 text; a stray or cut-off byte
// stands for itself as U+FFFD.
constexpr Utf8Char Utf8CharAt(std::string_view text, size_t i)
{
    const auto b = static_cast<unsigned char>(text[i]);
    const int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size())
        return {0xFFFD, 1};
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            return {0xFFFD, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, static_cast<size_t>(extra) + 1};
}

// Calls visit(code point) for each character of a UTF-8 text, as Utf8CharAt reads it.
template <typename Visit>
constexpr void ForEachCodePoint(std::string_view text, Visit&& visit)
{
    for (size_t i = 0; i < text.size();) {
        const Utf8Char ch = Utf8CharAt(text, i);
        visit(ch.Code);
        i += ch.Length;
    }
}

// Text inside the program is UTF-8; these count and cut it by characters (code points).
std::u32string Utf8ToCodePoints(const std::string& text);
std::string CodePointsToUtf8(const std::u32string& chars);
std::string CodePointToUtf8(char32_t ch);
size_t Utf8Length(const std::string& text);
// The first `count` characters of text.
std::string Utf8Left(const std::string& text, size_t count);
