// The code page's one-step paths for common text against the character-by-character way.
#include "platform/cp1251.h"
#include "platform/cp1251_lines.h"
#include "platform/cp1251_literal.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Each character read on its own and looked up in the code table.
std::string CharByChar(std::string_view utf8)
{
    std::string out;
    ForEachCodePoint(utf8, [&out](char32_t ch) {
        if (const int code = Cp1251Code(ch); code >= 0)
            out += static_cast<char>(code);
    });
    return out;
}

std::string Appended(std::string_view utf8)
{
    std::string out = "head ";
    AppendCp1251(out, utf8);
    return out;
}

TEST(Cp1251Paths, EveryCharacterEncodesAsTheTableSays)
{
    for (char32_t ch = 0; ch <= 0x10FFFF; ++ch) {
        // Between neighbours of either path, so that each step starts where the last ended.
        const std::string text = "я" + CodePointToUtf8(ch) + "Б" + CodePointToUtf8(ch) + "z";
        ASSERT_EQ(Appended(text), "head " + CharByChar(text)) << static_cast<uint32_t>(ch);
    }
}

TEST(Cp1251Paths, BrokenSequencesAreReadAsCharacterByCharacter)
{
    // Lead and trailing bytes of the Russian letters and of longer characters, mixed.
    const unsigned char bytes[] = {'a',  ' ',  0xD0, 0xD1, 0x80, 0x8F, 0x90, 0xBF,
                                   0xC0, 0xC2, 0xE2, 0x84, 0x96, 0xF0, 0x9F, 0xFF};
    std::mt19937 rng(1251);
    for (int n = 0; n < 200000; ++n) {
        std::string text(rng() % 12, ' ');
        for (char& c : text)
            c = static_cast<char>(bytes[rng() % sizeof bytes]);
        ASSERT_EQ(Appended(text), "head " + CharByChar(text)) << n;
    }
}

TEST(Cp1251Paths, EveryByteDecodesAsTheTableSays)
{
    for (int b = 0; b < 256; ++b) {
        const char32_t upper = b < 0x80 ? 0 : Cp1251UpperHalf[static_cast<size_t>(b - 0x80)];
        const char32_t ch = b < 0x80 ? static_cast<char32_t>(b) : upper != 0 ? upper : 0xFFFD;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1251ToUtf8("x" + byte + "\xE9"), "x" + CodePointToUtf8(ch) + "й") << b;
    }
}

constexpr Cp1251Literal Label{"    Итого "};
constexpr Cp1251Literal Signs{" №№ Ёё «»—€"};
constexpr Cp1251Literal Plain{"plain\r\n"};
constexpr Cp1251Literal Empty{""};

TEST(Cp1251Paths, LiteralsAreTheBytesOfTheirText)
{
    const std::pair<std::string_view, const char*> cases[] = {
        {Label, "    Итого "},
        {Signs, " №№ Ёё «»—€"},
        {Plain, "plain\r\n"},
        {Empty, ""},
    };
    for (const auto& [literal, text] : cases)
        EXPECT_EQ(literal, Utf8ToCp1251(text).value_or("<refused>")) << text;
}

TEST(Cp1251Paths, LinesEndAtCrLfOrLf)
{
    const std::vector<std::string> lines = {"Итого", "", "a", "b"};
    EXPECT_EQ(Cp1251Lines("\xC8\xF2\xEE\xE3\xEE\r\n\r\na\nb"), lines);
    EXPECT_EQ(Cp1251Lines("\xC8\xF2\xEE\xE3\xEE\r\n\r\na\nb\r\n"), lines);
    EXPECT_TRUE(Cp1251Lines("").empty());
}

}  // namespace
