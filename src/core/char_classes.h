#pragma once
#include <cstdint>

// The character classes of the key filters and of the tick's cleaning.
// Control keys (Backspace, Enter, Tab, copy and paste) pass every number filter.
constexpr bool IsControlKey(char32_t ch) { return ch < 32; }
constexpr bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }
constexpr bool IsDigitOrComma(char32_t ch) { return IsDigit(ch) || ch == U','; }

// A point typed or pasted where a fraction belongs is the decimal comma: numeric keypads
// and pasted figures bring points.
constexpr char32_t PointAsComma(char32_t ch) { return ch == U'.' ? U',' : ch; }
// A character of a fraction field as kept: a digit or the comma, or 0 when it has no place.
constexpr char32_t DecimalChar(char32_t ch)
{
    return IsDigitOrComma(PointAsComma(ch)) ? PointAsComma(ch) : 0;
}
// The key filter of a fraction field: control keys pass as well.
constexpr char32_t DecimalKey(char32_t key) { return IsControlKey(key) ? key : DecimalChar(key); }

// Characters refused in a borrower's name (it becomes a file name): " * , . / ? \ .
// A set over the codes 32..95, bit i standing for code 32 + i.
inline constexpr uint64_t ForbiddenNameChars =
    (uint64_t{1} << (34 - 32)) | (uint64_t{1} << (42 - 32)) | (uint64_t{1} << (44 - 32)) |
    (uint64_t{1} << (46 - 32)) | (uint64_t{1} << (47 - 32)) | (uint64_t{1} << (63 - 32)) |
    (uint64_t{1} << (92 - 32));

constexpr bool IsForbiddenNameChar(char32_t ch)
{
    const uint32_t bit = static_cast<uint32_t>(ch) - 32;  // wraps for codes below 32
    return bit < 64 && ((ForbiddenNameChars >> bit) & 1) != 0;
}
