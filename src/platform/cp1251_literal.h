#pragma once
// Text that never changes, encoded once when the program is built: the report's labels.
#include "platform/cp1251.h"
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
};

// "Итого"_cp1251: the Windows-1251 bytes of a UTF-8 literal.
template <Cp1251Literal Text>
constexpr std::string_view operator""_cp1251()
{
    return Text.View();
}
