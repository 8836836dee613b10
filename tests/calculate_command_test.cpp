/*
 * Drives the calculate and accept-payments commands by clicking the form's controls, then checks
 * what they leave: the report on disk, the grid cells, and the boxes, beeps and opened documents
 * recorded by the host. Helpers fill the form with a deal, and tests change single fields before
 * the click. Answers to questions must be queued on the host beforehand, and EventsEnabled set to
 * 1. The report is compared as whole bytes or, decoded from CP1251, as the rows of its table.
 * Refused input, failed conversions, failed writes and a viewer that does not start are covered
 * too.
 */
#include "report_fixture.h"

#include "core/manual_balance.h"
#include "form/manual_grid_state.h"
#include "schedule/accept_payments.h"
#include "schedule/calculate_command.h"
#include "schedule/report_file.h"
#include "schedule/report_writer.h"

#include <algorithm>

#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

// Adds to the shared report fixture the ways to read the report back and to enter a deal and grid
// rows.
struct CalculateCommandTest : ReportFixture {
    fs::path Report() const { return folder.Path() / "Trenvik.txt"; }

    // The report's lines, without their CR LF.
    std::vector<std::string> ReportLines() const
    {
        std::vector<std::string> lines;
        // Splitting at LF leaves the CR as the last character of each line, and substr drops it.
        // For an empty string size() - 1 wraps to the largest value, which substr accepts and
        // still returns an empty string.
        for (const auto& line : SplitLines(Cp1251ToUtf8(ReadBytes(Report()))))
            lines.push_back(line.substr(0, line.size() - 1));
        return lines;
    }

    // The report's table from its first period row to the closing rule.
    std::vector<std::string> TableRows() const
    {
        const auto lines = ReportLines();
        auto first = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("  1 ", 0) == 0; });
        // Ends before the first empty line after the first period row. If no line begins with "  1
        // ", both iterators are the end and the result is empty, so tests check the size before
        // indexing.
        return std::vector<std::string>(first, std::find(first, lines.end(), ""));
    }

    // Sets EventsEnabled first, so that each run starts from the same state whatever an earlier
    // one left.
    void Calculate()
    {
        calc.EventsEnabled = 1;
        f.SpeedButton6.Click();
    }

    // Called after a command, whether it succeeded, was refused or failed: EventsEnabled has to be
    // 1 again, or still.
    void ExpectResponsive() { EXPECT_EQ(calc.EventsEnabled, 1); }

    // A December issue with payments on the 15th: the first schedule month moves into the
    // January of the next year.
    void EnterDecemberDeal()
    {
        // The example deal comes first because the lines below overwrite parts of it. 93 is the
        // number of days from 15.12.2007 to 17.03.2008: 16 + 31 + 29 + 17. The last payment is on
        // the 17th since 15.03.2008 is a Saturday.
        EnterExampleDeal();
        f.Edit2.SetText("3000");
        f.Edit5.SetText("93");
        f.DateTimePicker1.Date = EncodeDate(2007, 12, 15);
        f.DateTimePicker2.Date = EncodeDate(2008, 3, 17);
        f.DateTimePicker3.Date = EncodeDate(2008, 1, 15);
    }

    // Columns 0, 1 and 2 hold the number, date and amount as text, just as typed, so a test can
    // also enter an amount that does not convert.
    void EnterGridRow(int row, const char* number, const char* date, const char* amount)
    {
        f.StringGrid1.SetCell(0, row, number);
        f.StringGrid1.SetCell(1, row, date);
        f.StringGrid1.SetCell(2, row, amount);
    }
};

TEST_F(CalculateCommandTest, ExampleDealGivesTheExampleReportAndOpensIt)
{
    EnterExampleDeal();
    Calculate();

    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(ReadBytes(Report()), ReportBytes(ExampleReportLines()));
    // Checked before the second run, while the list holds the one document of the first.
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{Report().string()});
    ExpectResponsive();

    // A second run leaves nothing behind that changes the report.
    Calculate();
    EXPECT_EQ(ReadBytes(Report()), ReportBytes(ExampleReportLines()));
}

TEST_F(CalculateCommandTest, ReadinessPictureRunsTheSameCommand)
{
    EnterExampleDeal();
    // The picture is enabled by hand because this test clicks it without the steps that would make
    // it ready.
    f.Image2.Enabled = true;
    calc.EventsEnabled = 1;
    f.Image2.Click();
    EXPECT_EQ(ReadBytes(Report()), ReportBytes(ExampleReportLines()));
}

// The annuity's figures are worked out for the annuity alone: whatever they hold, the even
// split's report is the same.
TEST_F(CalculateCommandTest, EvenSplitReportReadsNoAnnuityFigures)
{
    EnterExampleDeal();
    Calculate();
    // A copy, so the figures overwritten below do not reach the calculator's own schedule. value()
    // throws if the calculation stored none.
    CalculatedSchedule schedule = calc.LastSchedule.value();
    const DealTerms terms = ReadDealTerms(f);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN spreads through any sum or product it enters, and 1e300 would swamp one, so equal bytes
    // show that none of the three figures reached the report.
    for (double left : {nan, 0.0, 1e300}) {
        schedule.MonthlyRate = schedule.DiscountFactor = schedule.AnnuityPayment = left;
        EXPECT_EQ(ComposeReportBytes(f, terms, schedule).Bytes(), ReportBytes(ExampleReportLines()))
            << left;
    }
}

TEST_F(CalculateCommandTest, AnnuityKeepsItsOwnInterestAndPrintsItsPayment)
{
    EnterExampleDeal();
    SetOptions(DealOptions{.PaymentDay = true, .Annuity = true});
    f.Edit2.SetText("1000");
    // 12 percent a year is 1 percent a month, so the first month's interest on 1000 is 10.00.
    // Counted by days it would be 1000 x 0.12 x 31 / 365 = 10.19.
    f.Edit4.SetText("12");
    f.Edit5.SetText("365");
    f.DateTimePicker2.Date = EncodeDate(2008, 1, 15);
    Calculate();

    const auto lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Сумма разового аннуитетного платежа:     88.85 руб."),
              lines.end());
    const auto rows = TableRows();
    ASSERT_GE(rows.size(), 2u);
    // One month's interest on the debt, not the days of the period.
    EXPECT_EQ(rows[0], "  1 15.02.2007   31       1000.00       78.85      10.00        88.85");
    // The debt is 1000.00 - 78.85 = 921.15 and one percent of it 9.21, where 28 days would give
    // 8.48. The payment stays 88.85, so the repaid part grows to 79.64.
    EXPECT_EQ(rows[1], "  2 15.03.2007   28        921.15       79.64       9.21        88.85");
}

// With issue on the 10th and both the first payment and the return on the 20th there is one period
// of 10 days. The table then has a single period row, and both total lines repeat its figures.
TEST_F(CalculateCommandTest, SinglePaymentInMayHasTheOneRowForm)
{
    EnterExampleDeal();
    f.Edit2.SetText("1000");
    f.Edit5.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2008, 5, 10);
    f.DateTimePicker2.Date = EncodeDate(2008, 5, 20);
    f.DateTimePicker3.Date = EncodeDate(2008, 5, 20);
    Calculate();

    EXPECT_EQ(
        TableRows(),
        SplitLines("  1 20.05.2008   10       1000.00     1000.00       4.37      1004.37\n"
                   "    Итого        10                   1000.00       4.37      1004.37\n"
                   "_____________________________________________________________________\n"
                   "    Всего        10                   1000.00       4.37      1004.37\n"
                   "_____________________________________________________________________\n"));
    const auto lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "20.05.2008     1000.00"), lines.end());
}

// Grid row k repays the k-th period on its own date, also when the first schedule month
// moved from December into the next year.
TEST_F(CalculateCommandTest, HandEnteredDecemberIssueEndToEnd)
{
    EnterDecemberDeal();
    SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    // The three amounts add up to the debt of 3000, so the closing row carries the balanced text
    // and 0. The interest below follows the falling debt: 40.66 on 3000, 27.10 on 2000 and 20.33
    // on 1500, each for 31 days.
    EnterGridRow(1, "1", "15.01.2008", "1000");
    EnterGridRow(2, "2", "15.02.2008", "500");
    EnterGridRow(3, "3", "17.03.2008", "1500");
    EnterGridRow(4, "", BalancedRowText, "0");
    Calculate();

    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(
        TableRows(),
        SplitLines("  1 15.01.2008   31       3000.00     1000.00      40.66      1040.66\n"
                   "  2 15.02.2008   31       2000.00      500.00      27.10       527.10\n"
                   "  3 17.03.2008   31       1500.00     1500.00      20.33      1520.33\n"
                   "    Итого        93                   3000.00      88.09      3088.09\n"
                   "_____________________________________________________________________\n"
                   "    Всего        93                   3000.00      88.09      3088.09\n"
                   "_____________________________________________________________________\n"));
    ExpectResponsive();
}

TEST_F(CalculateCommandTest, ComputedDecemberIssueStartsInJanuary)
{
    EnterDecemberDeal();
    Calculate();

    const auto rows = TableRows();
    // Three period rows, two total lines and the rule under each of them.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], "  1 15.01.2008   31       3000.00     1000.00      40.66      1040.66");
    EXPECT_EQ(rows[2], "  3 17.03.2008   31       1000.00     1000.00      13.55      1013.55");
}

TEST_F(CalculateCommandTest, AcceptedPaymentsOfADecemberIssueSitOnTheirDates)
{
    EnterDecemberDeal();
    SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    // Six filled rows for a plan of three payments, so the result shows which cells the command
    // writes, which it leaves and which it clears.
    for (int row = 1; row <= 6; ++row)
        EnterGridRow(row, "x", "x", "x");
    calc.EventsEnabled = 1;
    f.SpeedButton3.Click();

    // Rows 1 to 3 take the plan, row 4 keeps its "x" and the rows after it are emptied. The table
    // is indexed by row and then column, while Cell takes the column first.
    const char* expected[][3] = {{"1", "15.01.2008", "1000"},
                                 {"2", "15.02.2008", "1000"},
                                 {"3", "17.03.2008", "1000"},
                                 {"x", "x", "x"},  // the balance line's place
                                 {"", "", ""},
                                 {"", "", ""}};
    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(f.StringGrid1.Cell(column, row), expected[row - 1][column])
                << "row " << row << " column " << column;
    ExpectResponsive();
}

// The accept command replaces amounts the user typed only after a Yes; an empty grid or
// one that already holds the plan is filled without a question.
TEST_F(CalculateCommandTest, AcceptedPaymentsAskBeforeReplacingTypedAmounts)
{
    const std::vector<std::string> typed = {"30000", "30000", "12345,67"};
    // Blank cells do not count as typed, so {"1000", "", ""} is filled without a question. A
    // single amount that differs from the plan is enough to ask, as "999" shows, and a No then
    // leaves the blanks blank too.
    struct Case {
        std::vector<std::string> amounts;  // in grid rows 1 to 3 before the command
        std::optional<MsgResult> answer;   // none: no question
        std::vector<std::string> after;
    } cases[] = {
        {{"", "", ""}, std::nullopt, {"1000", "1000", "1000"}},
        {{"1000", "1000", "1000"}, std::nullopt, {"1000", "1000", "1000"}},
        {{"1000", "", ""}, std::nullopt, {"1000", "1000", "1000"}},
        {typed, MsgResult::No, typed},
        {typed, MsgResult::Yes, {"1000", "1000", "1000"}},
        {{"", "", "999"}, MsgResult::No, {"", "", "999"}},
    };
    for (const Case& c : cases) {
        EnterDecemberDeal();
        SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
        // Every pass writes all three cells, since the pass before may have left the plan in them.
        for (int row = 1; row <= 3; ++row)
            f.StringGrid1.SetCell(2, row, c.amounts[static_cast<size_t>(row - 1)]);
        host.Boxes.clear();
        // An answer is queued only where a question is expected, so none is left over for a later
        // case.
        if (c.answer)
            host.Answers.push_back(*c.answer);
        calc.EventsEnabled = 1;
        f.SpeedButton3.Click();

        if (c.answer) {
            ASSERT_EQ(host.Boxes.size(), 1u);
            EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Warning);
            EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::YesNo);
            EXPECT_EQ(host.Boxes[0].Text, "Заменить введенные суммы платежей расчетными?\r\n");
        } else {
            EXPECT_TRUE(host.Boxes.empty());
        }
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(f.StringGrid1.Cell(2, row), c.after[static_cast<size_t>(row - 1)])
                << c.amounts[0] << " row " << row;
        ExpectResponsive();
    }
}

TEST_F(CalculateCommandTest, AcceptedPaymentsNumberThePaymentOnTheIssueDayZero)
{
    EnterExampleDeal();
    SetOptions(
        DealOptions{.MonthEnd = true,
                    .LastDayIssueAllowed =
                        true});  // month end, issue on the last day allowed, no weekend check
    f.Edit2.SetText("12000");
    f.Edit5.SetText("365");
    // Issue on 31.01.2007 is itself a month end, so row 1 holds that day with number 0 and amount
    // 0. The twelve payments of 12000 / 12 = 1000 follow in rows 2 to 13, which is why each number
    // is the row less one.
    f.DateTimePicker1.Date = EncodeDate(2007, 1, 31);
    f.DateTimePicker2.Date = EncodeDate(2008, 1, 31);
    f.DateTimePicker3.Date = EncodeDate(2007, 2, 28);
    OpenManualGrid(f, ManualAmountHeader);
    calc.EventsEnabled = 1;
    f.SpeedButton3.Click();

    EXPECT_EQ(f.StringGrid1.Cell(1, 1), "31.01.2007");
    EXPECT_EQ(f.StringGrid1.Cell(2, 1), "0");
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(f.StringGrid1.Cell(0, row), std::to_string(row - 1));
    EXPECT_EQ(f.StringGrid1.Cell(1, 13), "31.01.2008");
    EXPECT_EQ(f.StringGrid1.Cell(2, 13), "1000");
}

TEST_F(CalculateCommandTest, RefusedInputTouchesNoReport)
{
    // An earlier report must survive both refusals, which shows that the input is checked before
    // the old file is deleted or written over.
    WriteBytes(Report(), "old report");

    EnterExampleDeal();
    f.DateTimePicker2.Date = EncodeDate(2007, 1, 10);  // returned before it was issued
    Calculate();
    ASSERT_EQ(host.Boxes.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so this compares the head of the
    // message and leaves the rest open.
    EXPECT_EQ(host.Boxes[0].Text.rfind("Исходные данные не корректны !", 0), 0u);
    EXPECT_EQ(ReadBytes(Report()), "old report");
    ExpectResponsive();

    host.Boxes.clear();
    EnterDecemberDeal();
    SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    EnterGridRow(1, "1", "15.01.2008", "1000");
    // One payment of 1000 against a debt of 3000 leaves 2000 unpaid, shown as -2000 in the closing
    // row.
    EnterGridRow(2, "", UnbalancedRowText, "-2000");
    Calculate();
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text.rfind(NoBalanceMessageHead, 0), 0u);
    EXPECT_EQ(ReadBytes(Report()), "old report");
    EXPECT_TRUE(host.OpenedDocuments.empty());
    ExpectResponsive();
}

TEST_F(CalculateCommandTest, ConversionFailureIsOneBoxNamingTheText)
{
    EnterDecemberDeal();
    SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    EnterGridRow(1, "1", "15.01.2008", "1000");
    // The doubled comma cannot be read as a number. The box must quote exactly this text, so the
    // user can find the cell.
    EnterGridRow(2, "2", "15.02.2008", "1,,5");
    EnterGridRow(3, "", BalancedRowText, "0");
    Calculate();

    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_NE(host.Boxes[0].Text.find("\"1,,5\""), std::string::npos);
    EXPECT_FALSE(fs::exists(Report()));
    ExpectResponsive();
}

TEST_F(CalculateCommandTest, UndeletablePreviousReportAnsweredNoStops)
{
    EnterExampleDeal();
    // A folder with something in it stands at the report's path, and a plain delete of it fails
    // even for root.
    fs::create_directory(Report());
    WriteBytes(Report() / "inside", "x");
    host.Answers = {MsgResult::No};
    Calculate();

    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::NoOk);
    EXPECT_TRUE(host.OpenedDocuments.empty());
    ExpectResponsive();
}

// Each case sets up one obstacle, runs the command and takes the obstacle away, and all of them
// must end in the same I/O error box with one beep.
TEST_F(CalculateCommandTest, WriteFailuresLeaveNoReportAndNoViewer)
{
    EnterExampleDeal();
    struct Case {
        const char* name;
        std::function<void()> arrange, restore;
    };
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Kept outside the cases because the lambdas run later and share it by reference: arrange
    // stores the former handler and restore puts it back.
    void (*savedHandler)(int) = SIG_DFL;
    const Case cases[] = {
        {"folder that cannot be written", [&] { calc.Folders.Report = folder.Dir() + "gone/"; },
         [&] { calc.Folders.Report = folder.Dir(); }},
        {"undeletable report answered OK",
         [&] {
             fs::create_directory(Report());
             WriteBytes(Report() / "inside", "x");
             host.Answers = {MsgResult::Ok};
         },
         [&] { fs::remove_all(Report()); }},
        // No room for a single byte: every write fails as on a full disk.
        {"full disk",
         [&] {
             // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets
             // the write fail with an error that the command can report.
             savedHandler = std::signal(SIGXFSZ, SIG_IGN);
             rlimit none = saved;
             // Only the soft limit drops to 0. The hard limit stays, so restore can raise the soft
             // one again without privileges.
             none.rlim_cur = 0;
             setrlimit(RLIMIT_FSIZE, &none);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &saved);
             std::signal(SIGXFSZ, savedHandler);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.Boxes.clear();
        host.Beeps = 0;
        c.arrange();
        Calculate();
        // Restores before the first ASSERT, which would leave the test at once and keep the zero
        // limit for everything after it.
        c.restore();

        ASSERT_FALSE(host.Boxes.empty());
        // The last box is the one checked, because the undeletable report first brings up the
        // question answered with OK.
        EXPECT_EQ(host.Boxes.back().Text.rfind(" Произошла ошибка ввода/вывода!\r\n Причина: ", 0),
                  0u)
            << host.Boxes.back().Text;
        EXPECT_EQ(host.Beeps, 1);
        EXPECT_FALSE(fs::is_regular_file(Report()));
        EXPECT_TRUE(host.OpenedDocuments.empty());
        ExpectResponsive();
    }
}

TEST_F(CalculateCommandTest, ViewerThatCannotStartLeavesTheWholeReport)
{
    EnterExampleDeal();
    host.OpenDocumentSucceeds = false;
    Calculate();

    // The report is complete before the viewer is started, so a failed start costs only the box
    // and the beep.
    EXPECT_EQ(ReadBytes(Report()), ReportBytes(ExampleReportLines()));
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text, ViewerFailedMessage);
    EXPECT_EQ(host.Beeps, 1);
    ExpectResponsive();
}

}  // namespace
