#include "pdf_text.h"
#include "records/record_commands.h"
#include "report/report_csv.h"
#include "report/report_lines.h"
#include "report_fixture.h"
#include "schedule/calculate_command.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "tool_run.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The report example's deal saved as a record, and the report the window writes for it.
struct ToolFormatsTest : ReportFixture {
    fs::path record = folder.Path() / "zaem" / "Иванов Иван Иванович.kvt";
    fs::path errors = folder.Path() / "errors.txt";
    std::string windowReport;

    ToolFormatsTest()
    {
        fs::create_directory(folder.Path() / "zaem");
        host.TodayValue = EncodeDate(2008, 5, 14);
        EnterExampleDeal();
        SpeedButton4Click(f);
        SpeedButton6Click(f);
        windowReport = ReadBytes(folder.Path() / "Trenvik.txt");
    }

    ToolRun Run(const std::string& options)
    {
        return RunTool("--as-is --today 14.05.2008 " + options + " " + Quoted(record), errors);
    }
};

TEST_F(ToolFormatsTest, TextIsTheDefaultAndTheReportFileByteForByte)
{
    ASSERT_TRUE(fs::exists(record));
    // The deal gives the table of the report example.
    EXPECT_EQ(ReportTableRows(ReportLines(Cp1251Text::FromCodePageBytes(windowReport))),
              ReportTableRows(ExampleReportLines()));
    EXPECT_EQ(Run("").Out, windowReport);
    const ToolRun text = Run("--format txt");
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out, windowReport);
}

TEST_F(ToolFormatsTest, CsvIsTheTablesRows)
{
    const ToolRun csv = Run("--format csv");
    EXPECT_EQ(csv.Status, 0) << ReadBytes(errors);
    EXPECT_EQ(csv.Out, ReportCsv(ReportTableRows(ExampleReportLines())));
}

TEST_F(ToolFormatsTest, PdfHoldsEveryLineOfTheReport)
{
#ifndef ZORVENKA_PDF
    GTEST_SKIP() << "a build without Qt writes no PDF";
#endif
    const fs::path pdf = folder.Path() / "report.pdf";
    const ToolRun run = Run("--format pdf -o " + Quoted(pdf));
    EXPECT_EQ(run.Status, 0) << ReadBytes(errors);
    EXPECT_EQ(ReadBytes(pdf).rfind("%PDF-", 0), 0u);
    EXPECT_EQ(LinesMissingFromPdf(ReportLines(Cp1251Text::FromCodePageBytes(windowReport)), pdf),
              std::vector<std::string>{});
    EXPECT_NE(PdfText(pdf).find("Страница 1 из 1"), std::string::npos);
}

// Several records' PDFs come from the one painting program the run starts.
TEST_F(ToolFormatsTest, EveryRecordOfABatchGetsItsPdf)
{
#ifndef ZORVENKA_PDF
    GTEST_SKIP() << "a build without Qt writes no PDF";
#endif
    const fs::path second = folder.Path() / "zaem" / "Второй.kvt";
    fs::copy_file(record, second);
    const fs::path out = folder.Path() / "out";
    const ToolRun run = Run("--format pdf -o " + Quoted(out) + " " + Quoted(second));
    EXPECT_EQ(run.Status, 0) << ReadBytes(errors);
    for (const char* name : {"Иванов Иван Иванович.pdf", "Второй.pdf"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(out / name).rfind("%PDF-", 0), 0u);
        EXPECT_EQ(LinesMissingFromPdf(ReportLines(Cp1251Text::FromCodePageBytes(windowReport)),
                                      out / name),
                  std::vector<std::string>{});
    }
}

// The tool loads no Qt; it looks for its painter beside itself only, never on PATH, and
// without it only a PDF fails.
TEST_F(ToolFormatsTest, TheToolLinksNoQtAndFindsItsPainterBesideItself)
{
    const std::string tool = BuildBinDir() + "/zorvenka-report";
    const ToolRun libraries = RunCommand("ldd " + Quoted(tool));
    EXPECT_NE(libraries.Out.find("libc.so"), std::string::npos) << libraries.Out;
    EXPECT_EQ(libraries.Out.find("libQt"), std::string::npos) << libraries.Out;

    const fs::path alone = folder.Path() / "alone";
    fs::create_directory(alone);
    fs::copy_file(tool, alone / "zorvenka-report");
    const std::string run = "PATH=" + Quoted(BuildBinDir()) + ":\"$PATH\" " +
                            Quoted(alone / "zorvenka-report") + " --as-is --today 14.05.2008 ";
    const std::string redirect = " 2>" + Quoted(errors);
    EXPECT_EQ(RunCommand(run + Quoted(record) + redirect).Out, windowReport);
#ifdef ZORVENKA_PDF
    const ToolRun pdf = RunCommand(run + "--format pdf " + Quoted(record) + redirect);
    EXPECT_EQ(pdf.Status, 1);
    EXPECT_EQ(pdf.Out, "");
    EXPECT_NE(ReadBytes(errors).find("cannot start the PDF painter " +
                                     (alone / "zorvenka-report-pdf").string()),
              std::string::npos)
        << ReadBytes(errors);
#endif
}

TEST_F(ToolFormatsTest, SeveralRecordsGiveFilesOfTheFormatAndAnUnknownFormatIsAUsageError)
{
    const fs::path second = folder.Path() / "zaem" / "Второй.kvt";
    fs::copy_file(record, second);
    const fs::path out = folder.Path() / "out";
    EXPECT_EQ(RunTool("--as-is --today 14.05.2008 --format csv " + Quoted(record) + " " +
                          Quoted(second) + " -o " + Quoted(out),
                      errors)
                  .Status,
              0)
        << ReadBytes(errors);
    EXPECT_TRUE(fs::exists(out / "Иванов Иван Иванович.csv"));
    EXPECT_TRUE(fs::exists(out / "Второй.csv"));
    EXPECT_EQ(Run("--format doc").Status, 2);
    EXPECT_EQ(Run("--format").Status, 2);
}

}  // namespace
