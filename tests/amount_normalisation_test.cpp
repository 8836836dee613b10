#include "core/amount_normalisation.h"
#include "core/char_classes.h"

#include <gtest/gtest.h>

namespace {

TEST(NormaliseAmountOnce, OneStepPerTick)
{
    const std::pair<const char*, const char*> cases[] = {
        {"007", "07"},
        {"07", "7"},
        {"0,5", "0,5"},
        {"0", "0"},
        {",125", ",12"},
        {",12", ",12"},
        {"12,345", "12,34"},
        {"12,34", "12,34"},
        {"012,345", "12,345"},
        {"1,2,345", "1,2,34"},
        {"", ""},
        {"100000", "100000"},
        {"00,123", "0,123"},
        {"12.5", "12,5"},
        {"0.125", "0,12"},
        {".5", ",5"},
        // Pasted text beyond ASCII: the cut counts characters, not bytes.
        {"12,3€45", "12,3€"},
        {"0€1", "€1"},
        {",1€5", ",1€"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(NormaliseAmountOnce(before), after) << before;
    EXPECT_EQ(NormaliseAmountOnce(NormaliseAmountOnce("012,345")), "12,34");
}

TEST(CharClasses, ForbiddenNameCharsAreExactlySeven)
{
    std::u32string forbidden;
    for (char32_t ch = 0; ch < 0x500; ++ch)
        if (IsForbiddenNameChar(ch))
            forbidden += ch;
    EXPECT_EQ(forbidden, U"\"*,./?\\");
    EXPECT_TRUE(IsDigitOrComma(U','));
    EXPECT_FALSE(IsDigit(U','));
}

}  // namespace
