#include "platform/accessible_text.h"

#include <gtest/gtest.h>

namespace {

// Blanks go at both ends and inner runs become one; only the space counts as a blank.
TEST(CollapseBlanks, TrimsEndsAndJoinsInnerRuns)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"    ", ""},
        {"a", "a"},
        {" a", "a"},
        {"a  ", "a"},
        {"  a  b   c ", "a b c"},
        {" Ставка по кредиту (%годовых)", "Ставка по кредиту (%годовых)"},
        {"Выдача кредита в последний  день месяца  запрещена",
         "Выдача кредита в последний день месяца запрещена"},
        {"День платежей в районе            числа месяца", "День платежей в районе числа месяца"},
        {"a\tb \t c", "a\tb \t c"},
    };
    for (const auto& [text, collapsed] : cases)
        EXPECT_EQ(CollapseBlanks(text), collapsed) << '"' << text << '"';
}

}  // namespace
