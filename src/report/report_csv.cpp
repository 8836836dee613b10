#include "report/report_csv.h"

#include "platform/date_value.h"
#include "schedule/report_fields.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

// The fields of a line, ';' between them and CR LF after the last.
template <typename Field>
void AppendLine(std::string& csv, Field field)
{
    for (size_t i = 0; i < ReportColumns.size(); ++i) {
        if (i > 0)
            csv += ';';
        field(csv, i);
    }
    csv += "\r\n";
}

std::string CsvWithHead()
{
    std::string csv = ByteOrderMark;
    AppendLine(csv, [](std::string& out, size_t i) { out += ReportColumns[i].Name; });
    return csv;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// dd.mm.yyyy, as a reader of the table takes a date.
bool IsDate(std::string_view text)
{
    if (text.size() != 10 || text[2] != '.' || text[5] != '.')
        return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// Digits, a point and two decimals, a minus before them when negative.
bool IsAmount(std::string_view text)
{
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t point = text.size() - 3;
    if (text.size() < first + 4 || text[point] != '.')
        return false;
    for (size_t i = first; i < text.size(); ++i)
        if (i != point && !IsDigit(text[i]))
            return false;
    return true;
}

// A row's field as the report prints it, without the blanks of its column.
class PrintedField {
public:
    std::string_view Whole(int64_t value) { return From(PutWholeFieldBefore(End(), value, 0)); }
    std::string_view Date(TDateTime date) { return From(PutShortDateBefore(End(), date)); }
    std::string_view Amount(double value) { return From(PutFixedFieldBefore(End(), value, 0, 2)); }

private:
    char* End() { return room_ + sizeof room_; }
    std::string_view From(const char* begin) { return {begin, static_cast<size_t>(End() - begin)}; }

    char room_[std::max<size_t>(FieldRoom, ShortDateRoom)];
};

// The amounts print with two decimals, and the CSV turns the point before them into a comma.
static_assert(ColumnOf(ReportField::Balance).Decimals == 2 &&
              ColumnOf(ReportField::Principal).Decimals == 2 &&
              ColumnOf(ReportField::Interest).Decimals == 2 &&
              ColumnOf(ReportField::Total).Decimals == 2);

constexpr size_t WidthOf(ReportField field) { return static_cast<size_t>(ColumnOf(field).Width); }

// The row's line of the CSV; false when a field would not read back from the printed line
// as it is: a whole number wider than its column pushes the fields before it out of theirs.
bool AppendFigures(std::string& csv, const TableRowFigures& row)
{
    PrintedField field;
    const std::string_view number = field.Whole(row.Number);
    if (number.size() > WidthOf(ReportField::Number))
        return false;
    csv += number;
    csv += ';';
    const std::string_view date = field.Date(row.Date);
    if (!IsDate(date))
        return false;
    csv += date;
    csv += ';';
    const std::string_view days = field.Whole(row.Days);
    if (days.size() > WidthOf(ReportField::Days))
        return false;
    csv += days;
    for (const double amount : {row.Balance, row.Principal, row.Interest, row.Total}) {
        const std::string_view text = field.Amount(amount);
        if (!IsAmount(text))
            return false;
        csv += ';';
        csv += text;
        csv[csv.size() - 3] = ',';
    }
    csv += "\r\n";
    return true;
}

}  // namespace

std::optional<std::string> ReportCsv(const std::vector<TableRowFigures>& rows)
{
    std::string csv = CsvWithHead();
    csv.reserve(csv.size() + rows.size() * 64);
    for (const TableRowFigures& row : rows)
        if (!AppendFigures(csv, row))
            return std::nullopt;
    return csv;
}

std::string ReportCsv(const std::vector<ReportTableRow>& rows)
{
    std::string csv = CsvWithHead();
    for (const ReportTableRow& row : rows)
        AppendLine(csv, [&row](std::string& out, size_t i) {
            const std::string& field = row.*RowFields[i];
            const size_t at = out.size();
            out += field;
            if (ReportColumns[i].Decimals > 0)
                std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '.', ',');
        });
    return csv;
}
