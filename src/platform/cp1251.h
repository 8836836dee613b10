#pragma once
#include <optional>
#include <string>
#include <string_view>

// The code page of records and reports. A character it cannot hold is refused
// (nullopt / false), never replaced.
bool IsCp1251Char(char32_t ch);
std::optional<std::string> Utf8ToCp1251(const std::string& utf8);
std::string Cp1251ToUtf8(const std::string& bytes);
// Whether a text is plain ASCII, the same bytes in UTF-8 and Windows-1251.
bool IsAscii(std::string_view text);
// Appends the Windows-1251 bytes of a UTF-8 text, leaving out what the code page lacks.
void AppendCp1251(std::string& out, std::string_view utf8);
// Windows-1251 code of one character, or -1.
int Cp1251Code(char32_t ch);
