#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "records/record_check.h"
#include "records/record_format.h"
#include "support/record_seal.h"

#include <gtest/gtest.h>

namespace {

struct RecordCheckTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);

    std::vector<std::string> SavedLines(bool manual)
    {
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("1000,55");
        if (manual) {
            form->SpeedButton10.Visible = true;
            for (int row = 1; row <= 3; ++row)
                form->StringGrid1.SetCell(0, row, std::to_string(row));
            form->StringGrid1.SetCell(2, 1, "500");
            form->StringGrid1.SetCell(2, 3, "500,55");
        }
        return LinesOf(BuildRecord(*form));
    }
};

TEST(CheckSum, SumsWindows1251Bytes)
{
    EXPECT_EQ(CheckSumText("abc"), "294");
    EXPECT_EQ(CheckSumText(""), "0");
    EXPECT_EQ(CheckSumText("\xC0"), "192");  // А is one byte of value 192
    EXPECT_EQ(CheckSumText(std::string(512 * 1024, '\xFF')), "133693440");  // the largest read
}

TEST_F(RecordCheckTest, SavedRecordsAreValidAndHaveTheDesignedShape)
{
    const auto plain = SavedLines(false);
    ASSERT_EQ(plain.size(), 22u);
    EXPECT_EQ(plain[0], RecordMarker);
    EXPECT_EQ(plain[6], "15.11.2006");
    EXPECT_EQ(plain[20], "0");
    EXPECT_EQ(plain[21][0], 'S');
    EXPECT_TRUE(CheckRecordLines(plain).Valid);

    const auto manual = SavedLines(true);
    ASSERT_EQ(manual.size(), 23u + 3u);
    EXPECT_EQ(manual[21], "3");
    EXPECT_EQ(manual[22], "500");
    EXPECT_EQ(manual[23], "");
    EXPECT_EQ(manual[24], "500,55");
    EXPECT_TRUE(CheckRecordLines(manual).Valid);
}

TEST_F(RecordCheckTest, RefusesDamagedRecords)
{
    const auto good = SavedLines(true);
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> damage;
        bool reseal;
    } cases[] = {
        {"empty file", [](auto& l) { l.clear(); }, false},
        {"marker one byte off", [](auto& l) { l[0][4] = '\x01'; }, false},
        {"marker too short", [](auto& l) { l[0].pop_back(); }, false},
        {"marker too long", [](auto& l) { l[0] += 'x'; }, false},
        {"date of 9 characters", [](auto& l) { l[6] = "1.12.2006"; }, true},
        {"date with hyphens", [](auto& l) { l[7] = "01-12-2006"; }, true},
        {"date that does not exist", [](auto& l) { l[8] = "99.99.9999"; }, true},
        {"date before the pickers' earliest", [](auto& l) { l[6] = "31.12.1944"; }, true},
        {"no 29 February", [](auto& l) { l[6] = "29.02.2007"; }, true},
        {"line changed, sums not", [](auto& l) { l[2] = "1000,56"; }, false},
        {"line and first sum changed, last not",
         [](auto& l) {
             l[2] = "1000,56";
             std::string text;
             for (size_t i = 1; i <= 15; ++i)
                 text += l[i];
             l[16] = CheckSumText(text);
         },
         false},
        {"empty count line", [](auto& l) { l[21] = ""; }, true},
        {"count not a number", [](auto& l) { l[21] = "x"; }, true},
        {"count above 312", [](auto& l) { l[21] = "313"; }, true},
        {"count below 0", [](auto& l) { l[21] = "-1"; }, true},
        {"a manual amount changed", [](auto& l) { l[22] = "501"; }, false},
        {"ends before the first sum", [](auto& l) { l.resize(16); }, false},
        {"ends within the deal's lines", [](auto& l) { l.resize(9); }, false},
    };
    for (const auto& c : cases) {
        auto lines = good;
        c.damage(lines);
        if (c.reseal)
            Reseal(lines);
        EXPECT_FALSE(CheckRecordLines(lines).Valid) << c.what;
    }
}

TEST_F(RecordCheckTest, ShortRecordsCountZeroAndTrailingLines)
{
    const auto good = SavedLines(false);
    for (size_t length = 17; length <= 21; ++length) {
        const std::vector<std::string> shortRecord(good.begin(), good.begin() + long(length));
        EXPECT_TRUE(CheckRecordLines(shortRecord).Valid) << length << " lines";
    }
    // The program never writes past the closing sum: a line there is damage.
    auto trailing = good;
    trailing.push_back("whatever follows");
    EXPECT_FALSE(CheckRecordLines(trailing).Valid);

    form->SpeedButton10.Visible = true;  // open, but no numbered rows
    const auto empty = LinesOf(BuildRecord(*form));
    ASSERT_EQ(empty.size(), 23u);
    EXPECT_EQ(empty[21], "0");
    EXPECT_TRUE(CheckRecordLines(empty).Valid);
}

TEST_F(RecordCheckTest, InvalidMessageShowsLastLineAndComputedSum)
{
    auto lines = SavedLines(false);
    RecordCheckResult r = CheckRecordLines({});
    EXPECT_EQ(r.LastLineRead, "");
    EXPECT_EQ(r.CheckText, "");

    lines[0] = "not a record";
    r = CheckRecordLines(lines);
    EXPECT_EQ(r.LastLineRead, "not a record");
    EXPECT_EQ(r.CheckText, "");

    lines = SavedLines(false);
    const std::string rightLast = lines.back();
    lines.back() = "S1";
    r = CheckRecordLines(lines);
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.LastLineRead, "S1");
    EXPECT_EQ(r.CheckText, rightLast);
}

}  // namespace
