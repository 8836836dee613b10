#include "app/main_form.h"
#include "core/commission.h"
#include "core/loan_terms.h"
#include "file_size_limit.h"
#include "manual/manual_schedule_mirror.h"
#include "option_test_support.h"
#include "platform/cp1251.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "schedule/calculate_command.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/whole_file.h"
#include "report_tool_fixture.h"
#include "tool_run.h"
#include "workdays/calendar_text.h"
#include "workdays/production_calendar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST_F(ReportToolTest, OneRecordGivesTheWindowsReportByteForByte)
{
    const std::string expected =
        SaveDeal("Иванов", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    ASSERT_FALSE(expected.empty());
    const ToolRun run = RunTool("--today 14.05.2008 " + Quoted(Record("Иванов")), errors);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, expected);
    EXPECT_NE(ReadBytes(errors).find("Запись ~Иванов~ извлечена !"), std::string::npos);

    const fs::path out = dir.Path() / "out.txt";
    EXPECT_EQ(
        RunTool("--as-is --today 14.05.2008 " + Quoted(Record("Иванов")) + " -o " + Quoted(out),
                errors)
            .Status,
        0);
    EXPECT_EQ(ReadBytes(out), expected);
}

TEST_F(ReportToolTest, HandEnteredRecordIsMirroredBeforeCalculating)
{
    const std::string expected =
        SaveDeal("Петров", DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    const ToolRun run = RunTool("--as-is --today 14.05.2008 " + Quoted(Record("Петров")), errors);
    EXPECT_EQ(run.Status, 0) << ReadBytes(errors);
    EXPECT_EQ(run.Out, expected);
}

TEST_F(ReportToolTest, FolderOfRecordsWithOneBadRecord)
{
    const std::string first = SaveDeal(
        "Первый", DealOptions{.MonthEnd = true, .InterestAtMonthEnd = true, .WeekendCheck = true},
        false);
    const std::string second = SaveDeal(
        "Второй", DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true}, false);
    WriteBytes(Record("Плохой"), "not a record\r\n");
    const fs::path out = dir.Path() / "reports";
    const ToolRun run =
        RunTool("--today 14.05.2008 " + Quoted(Record("Первый")) + " " + Quoted(Record("Плохой")) +
                    " " + Quoted(Record("Второй")) + " -o " + Quoted(out),
                errors);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(ReadBytes(out / "Первый.txt"), first);
    EXPECT_EQ(ReadBytes(out / "Второй.txt"), second);
    EXPECT_FALSE(fs::exists(out / "Плохой.txt"));
    EXPECT_NE(ReadBytes(errors).find("Файл ~Плохой.kvt~ не является файлом"), std::string::npos);
}

TEST_F(ReportToolTest, OutputThatIsOneOfTheRecordsIsRefused)
{
    SaveDeal("Иванов", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    const std::string record = ReadBytes(Record("Иванов"));
    const fs::path link = dir.Path() / "link.kvt";
    fs::create_hard_link(Record("Иванов"), link);
    // A record named like the report another record's run would write into the folder.
    const fs::path folder = dir.Path() / "out";
    fs::create_directory(folder);
    fs::copy_file(Record("Иванов"), folder / "Иванов.txt");
    const std::string inFolder = ReadBytes(folder / "Иванов.txt");

    for (const std::string& arguments :
         {Quoted(Record("Иванов")) + " -o " + Quoted(Record("Иванов")),
          Quoted(Record("Иванов")) + " -o " + Quoted(dir.Records() / ".." / "zaem" / "Иванов.kvt"),
          Quoted(Record("Иванов")) + " -o " + Quoted(link),
          Quoted(folder / "Иванов.txt") + " " + Quoted(link) + " -o " + Quoted(folder)}) {
        EXPECT_EQ(RunTool(arguments, errors).Status, 2) << arguments;
        EXPECT_NE(ReadBytes(errors).find("is one of the records"), std::string::npos) << arguments;
    }
    EXPECT_EQ(ReadBytes(Record("Иванов")), record);
    EXPECT_EQ(ReadBytes(folder / "Иванов.txt"), inFolder);
    EXPECT_FALSE(fs::exists(folder / "link.txt"));
}

TEST_F(ReportToolTest, RecordsOfTheSameNameFromTwoFoldersAreRefused)
{
    SaveDeal("Иванов", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    const fs::path other = dir.Path() / "other";
    fs::create_directory(other);
    fs::copy_file(Record("Иванов"), other / "Иванов.kvt");
    const fs::path out = dir.Path() / "reports";

    const ToolRun run = RunTool(Quoted(Record("Иванов")) + " " + Quoted(other / "Иванов.kvt") +
                                    " -o " + Quoted(out),
                                errors);
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(ReadBytes(errors).find(Record("Иванов").string() + " and " +
                                     (other / "Иванов.kvt").string() + " would both write"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ReportToolTest, FullDiskLeavesTheFormerOutputAndNoPart)
{
    SaveDeal("Иванов", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    const fs::path out = dir.Path() / "out.txt";
    WriteBytes(out, "former report");
    {
        const FileSizeLimit limit(1024);  // the report is three times larger
        EXPECT_EQ(RunTool(Quoted(Record("Иванов")) + " -o " + Quoted(out), errors).Status, 1);
    }
    EXPECT_EQ(ReadBytes(out), "former report");
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".out.txt.~"), std::string::npos);
}

// The tool takes the calendar beside it, the one the build copied from the sources.
TEST_F(ReportToolTest, CalendarOnGivesTheWindowsReportWithTheCalendar)
{
    const auto calendar = std::make_shared<const ProductionCalendar>(
        ParseCalendarText(ReadBytes(SourceDir() + "/data/production_calendar.txt")));
    const DealOptions options{.PaymentDay = true, .WeekendCheck = true};
    const std::string plain = SaveDeal("Сидоров", options, false);
    const std::string withCalendar = SaveDeal("Сидоров", options, false, calendar);
    ASSERT_NE(plain, withCalendar);
    EXPECT_NE(Cp1251ToUtf8(withCalendar).find("Применен производственный календарь"),
              std::string::npos);
    const std::string record = Quoted(Record("Сидоров"));
    const ToolRun on = RunTool("--calendar on --today 14.05.2008 " + record, errors);
    EXPECT_EQ(on.Status, 0) << ReadBytes(errors);
    EXPECT_EQ(on.Out, withCalendar);
    const ToolRun off = RunTool("--calendar on --calendar off --today 14.05.2008 " + record, errors);
    EXPECT_EQ(off.Status, 0);
    EXPECT_EQ(off.Out, plain);
}

TEST_F(ReportToolTest, UsageErrors)
{
    EXPECT_EQ(RunTool("--calendar maybe a.kvt", errors).Status, 2);
    EXPECT_EQ(RunTool("--calendar", errors).Status, 2);
    EXPECT_EQ(RunTool("", errors).Status, 2);
    EXPECT_EQ(RunTool("--today 31.02.2008 x.kvt", errors).Status, 2);
    EXPECT_EQ(RunTool("a.kvt b.kvt", errors).Status, 2);
    EXPECT_EQ(RunTool("--bogus a.kvt", errors).Status, 2);
    for (const std::string jobs : {"0", "-1", "2x", "two", "99999999999"}) {
        EXPECT_EQ(RunTool("-j " + jobs + " a.kvt", errors).Status, 2) << jobs;
        EXPECT_NE(ReadBytes(errors).find("-j takes a number of threads from 1, not " + jobs),
                  std::string::npos);
    }
    EXPECT_EQ(RunTool("-j", errors).Status, 2);
    EXPECT_EQ(RunTool("--help", errors).Status, 0);
}

}  // namespace

namespace {

// The grand total line of a report's bytes, as "principal interest paid".
std::string GrandTotalFigures(const std::string& reportBytes)
{
    const std::string text = Cp1251ToUtf8(reportBytes);
    const std::string label = "    Всего ";
    const size_t at = text.find(label);
    if (at == std::string::npos)
        return "no grand total";
    std::istringstream line(text.substr(at + label.size(), text.find('\r', at) - at));
    std::string days, principal, interest, paid;
    line >> days >> principal >> interest >> paid;
    return principal + " " + interest + " " + paid;
}

size_t TableRowCount(const std::string& reportBytes)
{
    const std::string text = Cp1251ToUtf8(reportBytes);
    size_t rows = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2)
        // "  1 15.02.2007 ...": a number ending in column 3, then the date.
        if (at + 14 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 4])) &&
            text[at + 5] == ' ' && text[at + 8] == '.')
            ++rows;
    return rows;
}

TEST_F(ReportToolTest, JsonMatchesTheReportAndItsSchema)
{
    struct Case {
        const char* Borrower;
        DealOptions Options;
        bool Grid;
        const char* Mode;
    };
    const Case cases[] = {
        {"Иванов", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false,
         "Равными долями по платежам, % в день платежа"},
        {"Сидоров", DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true}, false,
         "Аннуитет"},
        {"Петров", DealOptions{.PaymentDay = true, .WeekendCheck = true}, true, "-"},
    };
    for (const Case& c : cases) {
        const std::string report = SaveDeal(c.Borrower, c.Options, c.Grid);
        const fs::path json = dir.Path() / "deal.json";
        EXPECT_EQ(
            RunTool("--format json " + Quoted(Record(c.Borrower)) + " -o " + Quoted(json), errors)
                .Status,
            0)
            << c.Borrower << ": " << ReadBytes(errors);
        const ToolRun check = CheckJson(json);
        ASSERT_EQ(check.Status, 0) << c.Borrower << ": " << check.Out;
        std::ostringstream expected;
        expected << GrandTotalFigures(report) << " " << TableRowCount(report) << " " << c.Mode
                 << "\n";
        EXPECT_EQ(check.Out, expected.str()) << c.Borrower;
    }
    const std::string json = ReadBytes(dir.Path() / "deal.json");
    EXPECT_NE(json.find("\"borrower\": \"Петров\""), std::string::npos);
}

TEST_F(ReportToolTest, JsonOfAFolderOfRecordsSkipsTheBadOne)
{
    SaveDeal("Первый",
             DealOptions{.MonthEnd = true, .InterestAtMonthEnd = true, .WeekendCheck = true},
             false);
    WriteBytes(Record("Плохой"), "not a record\r\n");
    const fs::path out = dir.Path() / "json";
    const ToolRun run = RunTool("--format json " + Quoted(Record("Первый")) + " " +
                                    Quoted(Record("Плохой")) + " -o " + Quoted(out),
                                errors);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(CheckJson(out / "Первый.json").Status, 0);
    EXPECT_FALSE(fs::exists(out / "Плохой.json"));
    EXPECT_EQ(RunTool("--format xml " + Quoted(Record("Первый")), errors).Status, 2);
}

}  // namespace
