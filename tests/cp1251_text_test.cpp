// Code-page bytes and UTF-8 text do not pass for each other; the typed paths give the
// bytes and the text the untyped ones give.
#include "platform/cp1251.h"
#include "platform/cp1251_lines.h"
#include "platform/cp1251_literal.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

static_assert(!std::is_convertible_v<std::string, Cp1251View>);
static_assert(!std::is_convertible_v<std::string_view, Cp1251View>);
static_assert(!std::is_constructible_v<Cp1251View, std::string_view>);
static_assert(!std::is_constructible_v<Cp1251Text, std::string>);
static_assert(!std::is_convertible_v<Cp1251Text, std::string>);
static_assert(!std::is_convertible_v<Cp1251View, std::string_view>);

constexpr Cp1251Literal Total{"Итого\r\n"};

TEST(Cp1251Text, TypedAndUntypedPathsAgree)
{
    for (const std::string utf8 : {"", "plain", "Иванов Ёё №5", "«1 000,50 €»"}) {
        const auto typed = EncodeCp1251(utf8);
        ASSERT_TRUE(typed.has_value()) << utf8;
        EXPECT_EQ(typed->Bytes(), Utf8ToCp1251(utf8).value()) << utf8;
        EXPECT_EQ(Cp1251ToUtf8(*typed), utf8);
        Cp1251Text appended;
        AppendCp1251(appended, utf8);
        EXPECT_EQ(appended, *typed) << utf8;
    }
    EXPECT_FALSE(EncodeCp1251("☺").has_value());
    Cp1251Text dropped;
    AppendCp1251(dropped, "a☺b");
    EXPECT_EQ(dropped.Bytes(), "ab");
}

TEST(Cp1251Text, LiteralsAndFileBytesJoinAsBytes)
{
    Cp1251Text text = Cp1251Text::FromCodePageBytes("\xC8\xF2\xEE\xE3\xEE\n");
    text += Total;
    EXPECT_EQ(Cp1251Lines(text), (std::vector<std::string>{"Итого", "Итого"}));
}

}  // namespace
