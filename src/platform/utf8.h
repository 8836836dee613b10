#pragma once
#include <string>
#include <vector>

// Text inside the program is UTF-8; these count and cut it by characters (code points).
std::u32string Utf8ToCodePoints(const std::string& text);
std::string CodePointsToUtf8(const std::u32string& chars);
std::string CodePointToUtf8(char32_t ch);
size_t Utf8Length(const std::string& text);
// The first `count` characters of text.
std::string Utf8Left(const std::string& text, size_t count);
