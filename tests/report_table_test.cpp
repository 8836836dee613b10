#include "report/page_layout.h"
#include "report/report_csv.h"
#include "report/report_lines.h"
#include "report/report_table.h"
#include "report_fixture.h"

#include <gtest/gtest.h>

namespace {

const std::vector<ReportTableRow> ExampleRows = {
    {"1", "15.02.2007", "31", "300.00", "100.00", "4.08", "104.08"},
    {"2", "15.03.2007", "28", "200.00", "100.00", "2.45", "102.45"},
    {"3", "16.04.2007", "32", "100.00", "100.00", "1.40", "101.40"},
};

TEST(ReportLines, DecodesTheFileAndSplitsItAtItsLineEnds)
{
    const std::vector<std::string> lines = ExampleReportLines();
    EXPECT_EQ(ReportLines(Cp1251Text::FromCodePageBytes(ReportFixture::ReportBytes(lines))), lines);
    EXPECT_EQ(ReportLines(*EncodeCp1251("Петров\nа\r\n\r\nб")),
              (std::vector<std::string>{"Петров", "а", "", "б"}));
    EXPECT_EQ(JoinLines({"а", ""}, "\r\n"), "а\r\n\r\n");
}

TEST(ReportTable, RowsOfTheExampleReportSkipTotalsAndTheRepaymentList)
{
    EXPECT_EQ(ReportTableRows(ExampleReportLines()), ExampleRows);
}

TEST(ReportTable, RowsInEveryShapeTheWriterMakes)
{
    struct Case {
        const char* Line;
        ReportTableRow Row;
    };
    const Case cases[] = {
        // the one-row form: the term in five columns after the date
        {"  1 15.02.2007  365    120000.00   120000.00   21600.00    141600.00",
         {"1", "15.02.2007", "365", "120000.00", "120000.00", "21600.00", "141600.00"}},
        // numbered from 0, a deferral row without principal
        {"  0 31.01.2008   11       1000.00        0.00       4.82         4.82",
         {"0", "31.01.2008", "11", "1000.00", "0.00", "4.82", "4.82"}},
        // amounts wider than their fields touch the one before
        {" 12 10.03.2025   28 12345678901.0012345678900.00 -0.01123456789012.34",
         {"12", "10.03.2025", "28", "12345678901.00", "12345678900.00", "-0.01",
          "123456789012.34"}},
    };
    for (const Case& c : cases) {
        ReportTableRow row;
        EXPECT_TRUE(ReadTableRow(c.Line, row)) << c.Line;
        EXPECT_EQ(row, c.Row) << c.Line;
    }
    ReportTableRow row;
    for (const char* notARow :
         {"    Итого        91                    300.00       7.93       307.93",
          "  1 15.02.2007   31        300.00      100.00       4.08",
          "  1 15.02.2007   31        300.00      100.00       4.08       104.0",
          "  1 15.2.2007    31        300.00      100.00       4.08       104.08",
          " 15.02.2007=    100.00; 15.03.2007=    100.00; 16.04.2007=    100.00; ", ""})
        EXPECT_FALSE(ReadTableRow(notARow, row)) << notARow;
}

TEST(ReportTable, TextThatIsNoReportIsRefused)
{
    EXPECT_THROW(ReportTableRows({"Примеры платежей", ""}), ReportFormatError);
    std::vector<std::string> broken = ExampleReportLines();
    const auto row =
        std::find(broken.begin(), broken.end(),
                  "  2 15.03.2007   28        200.00      100.00       2.45       102.45");
    ASSERT_NE(row, broken.end());
    row->resize(40);
    EXPECT_THROW(ReportTableRows(broken), ReportFormatError);
}

TEST(ReportCsv, HeadAndRowsWithDecimalCommaInUtf8WithByteOrderMark)
{
    EXPECT_EQ(ReportCsv(ExampleRows), "\xEF\xBB\xBF"
                                      "№;Дата платежа;Дней;Задолженность по кредиту;Сумма гашения;"
                                      "Начисленные проценты;Общая сумма платежа\r\n"
                                      "1;15.02.2007;31;300,00;100,00;4,08;104,08\r\n"
                                      "2;15.03.2007;28;200,00;100,00;2,45;102,45\r\n"
                                      "3;16.04.2007;32;100,00;100,00;1,40;101,40\r\n");
}

TEST(PageLayout, HeadingIsTheBorrowerAndTheDateLine)
{
    const PageHeading heading = ReportPageHeading(ExampleReportLines());
    EXPECT_EQ(heading.Left, "Иванов Иван Иванович");
    EXPECT_EQ(heading.Right, "Данные на дату: 14.05.2008г.");
    EXPECT_EQ(ReportPageHeading({"Примеры", "текст"}).Right, "");
}

TEST(PageLayout, ColumnsAreTheTableWidthOrALongerLineUpToTheLimit)
{
    // The repayment list's second head line is one character wider than the table.
    EXPECT_EQ(PrintColumns(ExampleReportLines(), 100), 70);
    EXPECT_EQ(PrintColumns({"короткая"}, 100), 69);
    EXPECT_EQ(PrintColumns({std::string(80, 'x') + "   "}, 100), 80);
    std::string cyrillic;
    for (int i = 0; i < 75; ++i)
        cyrillic += "ж";
    EXPECT_EQ(PrintColumns({cyrillic}, 100), 75);
    EXPECT_EQ(PrintColumns({std::string(150, 'x')}, 100), 100);
}

TEST(PageLayout, PagesHoldTheirLinesWrapLongOnesAndStartWhereAsked)
{
    const std::vector<std::string> lines = {"а", "бббббб", "", "в", "г"};
    EXPECT_EQ(Paginate(lines, 4, 3),
              (std::vector<std::vector<std::string>>{{"а", "бббб", "бб"}, {"", "в", "г"}}));
    EXPECT_EQ(Paginate(lines, 10, 10, {3}),
              (std::vector<std::vector<std::string>>{{"а", "бббббб", ""}, {"в", "г"}}));
    // A break asked for on the first line makes no empty page.
    EXPECT_EQ(Paginate({"а"}, 10, 10, {0}).size(), 1u);
    EXPECT_EQ(PageNumberText(2, 5), "Страница 2 из 5");
}

TEST(PageLayout, PagesInsideATableBeginWithItsColumnHeads)
{
    using Pages = std::vector<std::vector<std::string>>;
    std::vector<std::string> lines = ReportFixture::SplitLines(ExampleTable);
    lines.insert(lines.end(), {"", "после"});
    const std::string rule = lines[0];
    const std::string top = lines[1];
    const std::string bottom = lines[2];
    const std::vector<std::string> rows(lines.begin() + 4, lines.begin() + 11);
    EXPECT_EQ(Paginate(lines, 80, 5), (Pages{{rule, top, bottom, rule, rows[0]},
                                             {top, bottom, rule, rows[1], rows[2]},
                                             {top, bottom, rule, rows[3], rows[4]},
                                             {top, bottom, rule, rows[5], rows[6]},
                                             {"", "после"}}));

    // The heads never stand at a page's foot without a row below them.
    lines.insert(lines.begin(), {"а", "б"});
    const Pages moved = Paginate(lines, 80, 5);
    EXPECT_EQ(moved[0], (std::vector<std::string>{"а", "б", rule}));
    EXPECT_EQ(moved[1], (std::vector<std::string>{top, bottom, rule, rows[0], rows[1]}));

    // A page too short for the heads and a row holds the lines alone.
    const Pages narrow = Paginate(lines, 80, 3);
    EXPECT_EQ(narrow[2], (std::vector<std::string>{rows[0], rows[1], rows[2]}));
}

TEST(PageLayout, WrapWordsBreaksAtBlanksAndKeepsLongWordsWhole)
{
    EXPECT_EQ(WrapWords("один два три четыре", 9),
              (std::vector<std::string>{"один два", "три", "четыре"}));
    EXPECT_EQ(WrapWords("сверхдлинноеслово а", 5),
              (std::vector<std::string>{"сверхдлинноеслово", "а"}));
    EXPECT_EQ(WrapWords("", 5), (std::vector<std::string>{""}));
}

}  // namespace
