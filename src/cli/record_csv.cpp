#include "cli/record_csv.h"

#include "core/single_payment.h"
#include "report/csv_column.h"
#include "report/report_csv.h"
#include "report/report_lines.h"
#include "schedule/report_rows.h"

namespace {

TableRowFigures FiguresOf(const PaymentRow& r)
{
    return {r.Number, r.Date, r.Days, r.Balance, r.Principal, r.Interest, r.Total};
}

TableRowFigures FiguresOf(const EventRow& r)
{
    return {r.Number, r.Date, r.Days, r.Balance, r.Principal, r.Interest, r.Total};
}

template <typename Row>
std::vector<TableRowFigures> FiguresOf(const std::vector<Row>& rows)
{
    std::vector<TableRowFigures> figures;
    figures.reserve(rows.size());
    for (const Row& row : rows)
        figures.push_back(FiguresOf(row));
    return figures;
}

// The table's rows as the report prints them; nullopt when the single payment's term, which
// its row prints as typed, is no whole number of days.
std::optional<std::vector<TableRowFigures>> TableFigures(const CalculatedRecord& r)
{
    if (r.Events)
        return FiguresOf(r.Events->Schedule.Rows);
    const std::vector<PaymentRow> rows = ReportPaymentRows(r.Schedule, r.Terms);
    if (IsSinglePaymentDeal(r.Terms) &&
        (rows.size() != 1 || r.Terms.TermDays.Value() != static_cast<long double>(rows[0].Days)))
        return std::nullopt;
    return FiguresOf(rows);
}

}  // namespace

std::optional<std::string> CsvOfCalculated(const CalculatedRecord& record)
{
    const auto figures = TableFigures(record);
    return figures ? ReportCsv(*figures) : std::nullopt;
}

std::optional<std::vector<double>> FeesOfRows(const CalculatedRecord& record)
{
    if (record.Form.Calc.Charges.Fees.empty())
        return std::nullopt;
    const DealSummary summary =
        record.Events ? record.Events->Plain : SummarizeDeal(record.Form, record.Schedule);
    if (!summary.Charges.Fees)
        return std::nullopt;
    if (!record.Events)
        return summary.Charges.Fees->ByRow;
    std::vector<TDateTime> dates;
    for (const EventRow& row : record.Events->Schedule.Rows)
        dates.push_back(row.Date);
    return FeesByRow(summary.Charges.Fees->Flows, dates);
}

std::optional<std::string> CsvOfRecord(RecordReporter& reporter, const std::string& recordPath)
{
    std::optional<std::string> csv;
    std::optional<std::vector<double>> fees;
    const bool calculated = reporter.UseCalculated(recordPath, [&](const CalculatedRecord& r) {
        csv = CsvOfCalculated(r);
        fees = FeesOfRows(r);
    });
    if (!calculated)
        return std::nullopt;
    // A figure the table cannot hold in its column: the report's reader says what it reads.
    if (!csv)
        csv = CsvOfRecordReport(reporter, recordPath);
    if (csv && fees)
        return WithAmountColumn(*csv, FeesColumnHead, *fees);
    return csv;
}

std::optional<std::string> CsvOfRecordReport(RecordReporter& reporter,
                                             const std::string& recordPath)
{
    const std::optional<Cp1251Text> report = reporter.Report(recordPath);
    if (!report)
        return std::nullopt;
    return ReportCsv(ReportTableRows(ReportLines(*report)));
}
