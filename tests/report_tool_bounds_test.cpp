// Numbers of a record beyond what the window's fields hold, their sums right: the tool
// calculating as is refuses the record; otherwise it cleans them as the window does and
// says what it changed.
#include "cli/record_report.h"
#include "option_test_support.h"
#include "support/generated_deals.h"
#include "support/program_folder_form.h"
#include "support/record_seal.h"
#include "support/whole_file.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

const std::string InvalidRecord = "Файл ~x.kvt~ не является файлом платежей или испорчен !";
const std::string Huge = "1" + std::string(300, '0');

struct Value {
    const char* field;
    size_t line;
    std::string text;
    // The commission's cleaning keeps a minus (only its key filter refuses one).
    bool windowCleansIt = true;
};

struct ReportToolBoundsTest : ::testing::Test, ProgramFolderForm {
    fs::path record = dir.Records() / "x.kvt";

    ReportToolBoundsTest()
    {
        Deal deal;
        deal.Borrower = "Иванов";
        deal.Amount = "12000,5";
        deal.Commission = "5";
        TypeDeal(*form, deal);
        LoadOptions(*form, DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    }

    // The saved record with one line replaced and both sums made right for it.
    void SaveWith(const Value& v)
    {
        auto lines = LinesOf(BuildRecord(*form));
        lines[v.line - 1] = v.text;
        Reseal(lines);
        WriteBytes(record, RecordFileBytes(lines));
    }

    std::optional<std::string> Report(bool asIs, std::string& messages)
    {
        std::ostringstream out;
        const auto report =
            ReportOfRecord(record.string(),
                           {.Today = EncodeDate(2008, 5, 14), .AsIs = asIs, .Calendar = nullptr}, out);
        messages = out.str();
        return report ? std::optional(report->Bytes()) : std::nullopt;
    }
};

TEST_F(ReportToolBoundsTest, AsIsRefusesNumbersBeyondTheFieldsAndCleaningSaysWhatItChanged)
{
    const Value cases[] = {
        {"amount", 3, "1e300"},
        {"amount", 3, Huge},
        {"amount", 3, "1000000000000"},
        {"amount", 3, "-1"},
        {"deferral", 4, "0"},
        {"deferral", 4, "317"},
        {"rate", 5, "1e300"},
        {"rate", 5, "100,01"},
        {"term", 6, "9151"},
        {"term", 6, "1e300"},
        {"payment day", 10, "32"},
        {"payment day", 10, "0"},
        {"commission", 20, "10,5"},
        {"commission", 20, "-0,5", false},
    };
    for (const Value& v : cases) {
        SCOPED_TRACE(std::string(v.field) + " " + v.text.substr(0, 20));
        SaveWith(v);
        std::string messages;
        EXPECT_FALSE(Report(true, messages));
        EXPECT_EQ(messages.substr(0, InvalidRecord.size()), InvalidRecord);
        EXPECT_NE(messages.find("Контрольной сумма на файле=" + v.text + "\n"), std::string::npos)
            << messages;

        if (!v.windowCleansIt)
            continue;
        Report(false, messages);
        EXPECT_EQ(messages.find(InvalidRecord), std::string::npos) << messages;
        EXPECT_NE(
            messages.find(record.string() + ": " + v.field + " \"" + v.text + "\" changed to"),
            std::string::npos)
            << messages;
    }
}

TEST_F(ReportToolBoundsTest, NumbersAtTheBoundsAreCalculatedAsTheyAre)
{
    const Value cases[] = {
        {"amount", 3, "999999999999,99"},
        {"amount", 3, "0"},
        {"deferral", 4, "316"},
        {"rate", 5, "100"},
        {"rate", 5, "0"},
        {"term", 6, "9150"},
        {"payment day", 10, "31"},
        {"payment day", 10, "1"},
        {"commission", 20, "10"},
        {"commission", 20, "0"},
    };
    for (const Value& v : cases) {
        SCOPED_TRACE(std::string(v.field) + " " + v.text);
        SaveWith(v);
        std::string messages;
        EXPECT_TRUE(Report(true, messages)) << messages;
    }
}

TEST_F(ReportToolBoundsTest, RefusedRecordWritesNothingAndEndsWithStatusOne)
{
    SaveWith({"amount", 3, "1e300"});
    const fs::path errors = dir.Path() / "errors.txt";
    const fs::path out = dir.Path() / "out.json";
    for (const std::string& output : {std::string(), " -o " + Quoted(out)}) {
        const ToolRun run = RunTool("--as-is --format json " + Quoted(record) + output, errors);
        EXPECT_EQ(run.Status, 1) << output;
        EXPECT_EQ(run.Out, "") << output;
        EXPECT_NE(ReadBytes(errors).find(InvalidRecord), std::string::npos) << output;
    }
    EXPECT_FALSE(fs::exists(out));

    const ToolRun cleaned = RunTool("--format json " + Quoted(record), errors);
    EXPECT_EQ(cleaned.Status, 0);
    EXPECT_NE(cleaned.Out.find("\"amount\": \"1300.00\""), std::string::npos) << cleaned.Out;
    EXPECT_NE(ReadBytes(errors).find("amount \"1e300\" changed to \"1300\""), std::string::npos);
}

}  // namespace
