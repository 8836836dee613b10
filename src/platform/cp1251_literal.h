#pragma once
// Text that never changes, encoded once when the program is built: the report's labels.
// Kept in constants of their own (constexpr Cp1251Literal name{"..."}): clang 14 crashes on
// such objects as template arguments, so there is no literal operator for them.
#include "platform/cp1251.h"
#include "platform/cp1251_text.h"
#include "platform/utf8.h"

#include <cstddef>
#include <string_view>

template <size_t N>
struct Cp1251Literal {
    char Bytes[N]{};
    size_t Size = 0;

    // A character the code page lacks stops the build.
    consteval Cp1251Literal(const char (&utf8)[N])
    {
        ForEachCodePoint(std::string_view(utf8, N - 1), [this](char32_t ch) {
            const int code = Cp1251Code(ch);
            if (code < 0)
                throw "not in the code page";
            Bytes[Size++] = static_cast<char>(code);
        });
    }
    constexpr std::string_view View() const { return {Bytes, Size}; }
    constexpr operator std::string_view() const { return View(); }
    constexpr Cp1251View Text() const { return Cp1251View(View()); }
    constexpr operator Cp1251View() const { return Text(); }
};
