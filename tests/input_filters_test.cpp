#include "app/main_form.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

namespace {

struct InputFilters : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TForm1& f = *form;
};

TEST_F(InputFilters, NumberFieldsTakeDigitsCommasWhereAllowedAndControlKeys)
{
    const std::u32string keys = U"07,.-a+ \b\r\x16";
    struct Case {
        TEdit TForm1::*field;
        std::u32string passed;
    } cases[] = {
        {&TForm1::Edit2, U"07,,\b\r\x16"},  // a point is the decimal comma
        {&TForm1::Edit4, U"07,,\b\r\x16"}, {&TForm1::Edit7, U"07,,\b\r\x16"},
        {&TForm1::Edit3, U"07\b\r\x16"},   {&TForm1::Edit5, U"07\b\r\x16"},
        {&TForm1::Edit6, U"07\b\r\x16"},
    };
    for (const auto& c : cases) {
        TEdit& edit = f.*c.field;
        std::u32string passed;
        for (const char32_t key : keys)
            if (const char32_t result = edit.KeyPress(key))
                passed += result;
        EXPECT_EQ(passed, c.passed) << edit.Name;
    }
    EXPECT_EQ(host.Beeps, 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(InputFilters, NameRefusesFileNameCharactersWithAMessage)
{
    for (const char32_t key : std::u32string(U":-Яz 7<>|\b"))
        EXPECT_EQ(f.Edit1.KeyPress(key), key);
    EXPECT_TRUE(host.Boxes.empty());

    const std::u32string refused = U"\"*,./?\\☺";
    for (const char32_t key : refused)
        EXPECT_EQ(f.Edit1.KeyPress(key), 0u);
    EXPECT_EQ(host.Beeps, static_cast<int>(refused.size()));
    ASSERT_EQ(host.Boxes.size(), refused.size());
    EXPECT_EQ(host.Boxes[3].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[3].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[3].Text, "Этот знак <.> не принимается в имени заемщика!\r\n"
                                  "                        Разработчик программы\r\n");
    EXPECT_EQ(host.Boxes[7].Text.rfind("Этот знак <☺>", 0), 0u);
}

}  // namespace
