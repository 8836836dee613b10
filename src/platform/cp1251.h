#pragma once
#include <optional>
#include <string>

// The code page of records and reports. A character it cannot hold is refused
// (nullopt / false), never replaced.
bool IsCp1251Char(char32_t ch);
std::optional<std::string> Utf8ToCp1251(const std::string& utf8);
std::string Cp1251ToUtf8(const std::string& bytes);
// Windows-1251 code of one character, or -1.
int Cp1251Code(char32_t ch);
