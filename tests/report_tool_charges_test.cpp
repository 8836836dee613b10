// The report tool on records whose fees and market value are kept beside them.
#include "events/events_file.h"
#include "report_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

struct ReportToolChargesTest : ReportToolTest {
    // 12 000.50 from 20 December 2007 to 18 June 2008, six payments on the 20th.
    std::string plainReport =
        SaveDeal("Сидоров", DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
    fs::path events = EventsPathOf(Record("Сидоров").string());
    const DealFee insurance{
        FeeSchedule::Yearly, EncodeDate(2007, 12, 20), 120.05L, FeePayee::ThirdParty, true,
        "страхование жизни"};
    const DealFee service{FeeSchedule::Monthly,
                          EncodeDate(2008, 1, 1),
                          10,
                          FeePayee::Lender,
                          false,
                          "смс-информирование; по желанию"};

    ToolRun Run(const std::string& options, const DealCharges& charges)
    {
        int error = 0;
        EXPECT_TRUE(WriteEventsFile(events, {}, charges, &error)) << error;
        return RunTool(options + " --today 14.05.2008 " + Quoted(Record("Сидоров")), errors);
    }
};

TEST_F(ReportToolChargesTest, FeesJoinTheJsonAndTheCsvButNotTheTextReport)
{
    const ToolRun text = Run("", {{insurance, service}, std::nullopt});
    EXPECT_EQ(text.Status, 0) << ReadBytes(errors);
    EXPECT_EQ(text.Out, plainReport);
    EXPECT_EQ(ReadBytes(errors).find("предупреждение"), std::string::npos);

    const ToolRun json = Run("--format json", {{insurance, service}, std::nullopt});
    EXPECT_EQ(json.Status, 0) << ReadBytes(errors);
    EXPECT_NE(json.Out.find("\"fees\": {\n      \"list\": [\n"
                            "        {\"schedule\": \"yearly\", \"date\": \"2007-12-20\", "
                            "\"amount\": \"120.05\", \"payee\": \"third_party\", "
                            "\"in_full_cost\": true, \"reason\": \"страхование жизни\"},\n"),
              std::string::npos)
        << json.Out;
    // Six payments from January on, 10 each to the lender, and the insurance once: the next
    // year's would fall after the return date.
    EXPECT_NE(json.Out.find("\"total\": \"180.05\",\n      \"in_full_cost\": \"120.05\",\n"
                            "      \"to_lender\": \"60.00\""),
              std::string::npos)
        << json.Out;
    EXPECT_EQ(json.Out.find("\"cap\""), std::string::npos);
    // The first row's period holds the insurance and the January fee.
    const size_t rows = json.Out.find("\"rows\": [");
    const size_t firstFees = json.Out.find("\"fees\": \"", rows);
    ASSERT_NE(firstFees, std::string::npos) << json.Out;
    const std::string firstRowFees = "\"fees\": \"130.05\"}";
    EXPECT_EQ(json.Out.substr(firstFees, firstRowFees.size()), firstRowFees);

    const ToolRun csv = Run("--format csv", {{insurance, service}, std::nullopt});
    EXPECT_EQ(csv.Status, 0) << ReadBytes(errors);
    EXPECT_TRUE(csv.Out.substr(0, csv.Out.find("\r\n")).ends_with(";Платежи по договору"));
    EXPECT_NE(csv.Out.find(";130,05\r\n"), std::string::npos) << csv.Out;
    EXPECT_NE(csv.Out.find(";10,00\r\n"), std::string::npos) << csv.Out;
}

TEST_F(ReportToolChargesTest, ADealPastACapIsReportedWithAWarning)
{
    const ToolRun within = Run("--format json", {{insurance}, 200});
    EXPECT_EQ(within.Status, 0);
    EXPECT_EQ(ReadBytes(errors).find("предупреждение"), std::string::npos);
    EXPECT_NE(within.Out.find("\"cap_percent\": \"266.667\""), std::string::npos) << within.Out;
    EXPECT_NE(within.Out.find("\"over_cap\": false"), std::string::npos);
    EXPECT_NE(within.Out.find("\"within_year\": true"), std::string::npos);
    // Fees, caps and the rows' fees as the schema describes them.
    const fs::path json = dir.Path() / "within.json";
    ASSERT_EQ(Run("--format json -o " + Quoted(json), {{insurance, service}, 200}).Status, 0);
    const ToolRun check = CheckJson(json);
    EXPECT_EQ(check.Status, 0) << check.Out;

    const ToolRun past = Run("", {{insurance}, 1});
    EXPECT_EQ(past.Status, 0);
    EXPECT_EQ(past.Out, plainReport);
    const std::string said = ReadBytes(errors);
    EXPECT_NE(said.find("Сидоров.kvt: предупреждение: ПСК "), std::string::npos) << said;
    EXPECT_NE(said.find(" % годовых выше предельного значения 1,333 % годовых.\n"),
              std::string::npos)
        << said;
}

TEST_F(ReportToolChargesTest, AFeeTheDealCannotHaveWritesNothing)
{
    const fs::path out = dir.Path() / "out.json";
    DealFee late = insurance;
    late.Date = EncodeDate(2009, 1, 1);
    const ToolRun run = Run("--format json -o " + Quoted(out), {{late}, std::nullopt});
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(ReadBytes(errors).find(
                  "Платеж «ежегодный» 01.01.2009: дата позже даты возврата кредита 18.06.2008"),
              std::string::npos)
        << ReadBytes(errors);
}

}  // namespace
