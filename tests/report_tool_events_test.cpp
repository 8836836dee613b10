// The report tool on records with events kept beside them.
#include "events/events_file.h"
#include "platform/cp1251.h"
#include "report/report_csv.h"
#include "report/report_lines.h"
#include "report_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

struct ReportToolEventsTest : ReportToolTest {
    // 12 000.50 from 20 December 2007 in six payments on the 20th; 2 000 repaid on 1 March.
    std::string plainReport =
        SaveDeal("Сидоров", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    fs::path events = EventsPathOf(Record("Сидоров").string());
    const DealEvent repay{EncodeDate(2008, 3, 1), EventKind::PartialRepayment, 2000, 0,
                          RepaymentChoice::ShorterTerm};

    ToolRun Run(const std::string& options)
    {
        return RunTool(options + " --today 14.05.2008 " + Quoted(Record("Сидоров")), errors);
    }
    std::string Utf8(const std::string& cp1251) { return Cp1251ToUtf8(cp1251); }
};

TEST_F(ReportToolEventsTest, EveryFormatGivesTheScheduleAfterTheEvents)
{
    int error = 0;
    ASSERT_TRUE(WriteEventsFile(events, {repay}, {}, &error));

    const ToolRun text = Run("");
    EXPECT_EQ(text.Status, 0) << ReadBytes(errors);
    const std::string report = Utf8(text.Out);
    EXPECT_NE(
        report.find("График после досрочных погашений и изменений ставки\r\n\r\n"
                    " 01.03.2008  Частичное досрочное погашение: 2000.00 руб., сократить срок"),
        std::string::npos);
    EXPECT_NE(report.find("  0 01.03.2008    0"), std::string::npos);  // the event's own row
    EXPECT_NE(report.find("Экономия на процентах:"), std::string::npos);
    // The header is the deal's own, as the report has it.
    EXPECT_EQ(text.Out.substr(0, plainReport.find("______")),
              plainReport.substr(0, plainReport.find("______")));

    const ToolRun csv = Run("--format csv");
    EXPECT_EQ(csv.Status, 0) << ReadBytes(errors);
    EXPECT_NE(csv.Out.find("0;01.03.2008;0;"), std::string::npos) << csv.Out;
    EXPECT_EQ(csv.Out,
              ReportCsv(ReportTableRows(ReportLines(Cp1251Text::FromCodePageBytes(text.Out)))));

    const ToolRun json = Run("--format json");
    EXPECT_EQ(json.Status, 0) << ReadBytes(errors);
    EXPECT_NE(json.Out.find("\"events\": {"), std::string::npos);
    EXPECT_NE(json.Out.find("{\"date\": \"2008-03-01\", \"kind\": \"partial_repayment\", "
                            "\"amount\": \"2000.00\", \"choice\": \"shorter_term\"}"),
              std::string::npos);
    EXPECT_NE(json.Out.find("\"compare\": {"), std::string::npos);
}

TEST_F(ReportToolEventsTest, PayoffOnADateCountsTheEvents)
{
    const ToolRun before = Run("--payoff 01.03.2008");
    EXPECT_EQ(before.Status, 0) << ReadBytes(errors);
    int error = 0;
    ASSERT_TRUE(WriteEventsFile(events, {repay}, {}, &error));
    const ToolRun after = Run("--payoff 02.03.2008");
    EXPECT_EQ(after.Status, 0) << ReadBytes(errors);
    ASSERT_EQ(before.Out.rfind("Полное погашение на 01.03.2008: ", 0), 0u) << before.Out;
    ASSERT_EQ(after.Out.rfind("Полное погашение на 02.03.2008: ", 0), 0u) << after.Out;
    // A day later and 2 000 less owed.
    const auto debt = [](const std::string& line) {
        const std::string mark = "(долг ";
        return std::stod(line.substr(line.find(mark) + mark.size()));
    };
    EXPECT_NEAR(debt(before.Out) - debt(after.Out), 2000, 0.001);

    const ToolRun outside = Run("--payoff 20.12.2007");
    EXPECT_EQ(outside.Status, 1);
    EXPECT_EQ(outside.Out, "");
    EXPECT_NE(ReadBytes(errors).find("дата не позже даты выдачи кредита"), std::string::npos);
}

TEST_F(ReportToolEventsTest, ADamagedEventsFileIsSaidAndTheRecordReportedWithout)
{
    std::string bytes = EventsFileBytes({repay});
    bytes[20] ^= 0x04;
    WriteBytes(events, bytes);
    const ToolRun run = Run("");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, plainReport);
    EXPECT_NE(
        ReadBytes(errors).find("Файл событий сделки поврежден (контрольная сумма не сходится)"),
        std::string::npos);
}

TEST_F(ReportToolEventsTest, ARefusedEventWritesNothing)
{
    int error = 0;
    ASSERT_TRUE(WriteEventsFile(
        events,
        {{EncodeDate(2009, 1, 1), EventKind::RateChange, 0, 10, RepaymentChoice::ShorterTerm}}, {},
        &error));
    const fs::path out = dir.Path() / "out.txt";
    const ToolRun run = Run("-o " + Quoted(out));
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(ReadBytes(errors).find("Событие 01.01.2009: дата позже даты возврата кредита"),
              std::string::npos);
}

}  // namespace
