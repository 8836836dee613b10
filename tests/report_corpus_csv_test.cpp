// The CSV of every deal of the report corpus, made from the calculated schedule, without
// and with events, is the report's table read back from the report, byte for byte; and a
// figure that would not stand in its column is left to the reading of the report.
#include "report_corpus.h"

#include "cli/record_csv.h"
#include "cost/event_report.h"
#include "report/report_csv.h"
#include "report/report_lines.h"

#include <limits>

namespace {

TEST_F(ReportCorpusTest, CsvFromTheScheduleIsTheReportReadBack)
{
    size_t compared = 0, withEvents = 0;
    for (const CorpusEntry& entry : Corpus()) {
        SCOPED_TRACE(entry.text);
        Deal deal = entry.deal;
        if (!CalculateDeal(deal))
            continue;
        const Cp1251Text report =
            Cp1251Text::FromCodePageBytes(ReadBytes(dir.Path() / "Trenvik.txt"));
        const DealTerms terms = ReadDealTerms(*form, ManualAmountsReading::Skip);
        const auto csv = CsvOfCalculated({*form, terms, form->Calc.LastSchedule.value(), nullptr});
        ASSERT_TRUE(csv);
        EXPECT_EQ(*csv, ReportCsv(ReportTableRows(ReportLines(report))));
        ++compared;

        const CalculatedSchedule& schedule = form->Calc.LastSchedule.value();
        const EventsResult events =
            WorkOutEvents(*form, terms, schedule, EventsFor(SummarizeDeal(*form, schedule)));
        if (!events.Outcome)
            continue;
        const auto eventsCsv = CsvOfCalculated({*form, terms, schedule, &*events.Outcome});
        ASSERT_TRUE(eventsCsv);
        EXPECT_EQ(*eventsCsv, ReportCsv(ReportTableRows(ReportLines(
                                  ComposeEventReport(*form, terms, schedule, *events.Outcome)))));
        ++withEvents;
    }
    EXPECT_GT(compared, 500u);
    EXPECT_GT(withEvents, 250u);
}

// Figures wider than their columns: the read-back would take them apart otherwise than
// the figures say, so none is written from the figures.
TEST(ReportCsvOfFigures, RefusesWhatTheColumnsCannotHold)
{
    const TableRowFigures row{7, EncodeDate(2024, 3, 15), 31, 1000, 100, 12.5, 112.5};
    const auto one = ReportCsv(std::vector<TableRowFigures>{row});
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, "\xEF\xBB\xBF№;Дата платежа;Дней;Задолженность по кредиту;Сумма гашения;"
                    "Начисленные проценты;Общая сумма платежа\r\n"
                    "7;15.03.2024;31;1000,00;100,00;12,50;112,50\r\n");
    struct Case {
        const char* what;
        TableRowFigures row;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{"number of four digits", {1000, row.Date, 31, 1, 1, 1, 1}},
                          Case{"days of five digits", {7, row.Date, 10000, 1, 1, 1, 1}},
                          Case{"amount not a number", {7, row.Date, 31, 1, nan, 1, 1}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ReportCsv(std::vector<TableRowFigures>{row, c.row}));
    }
}

}  // namespace
