#include "report/report_table.h"

#include "report/blanks.h"
#include "schedule/report_columns.h"
#include "schedule/report_fields.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace {

// The row's fixed part, number, date and days, stands in its columns (the one-row form's
// term takes the days' gap too). The four amounts follow, each in its own width but written
// whole when wider, so two of them can touch; each ends two digits after its point, which
// is where the next one starts.
constexpr auto Start(ReportField field) { return static_cast<size_t>(ColumnStart(field)); }
constexpr auto Span(ReportField field) { return static_cast<size_t>(ColumnSpan(field)); }
constexpr size_t DateStart = static_cast<size_t>(FieldStart(ReportField::Date));
constexpr size_t DateLength = static_cast<size_t>(ColumnOf(ReportField::Date).Width);
constexpr size_t AmountsStart = Start(ReportField::Balance);

bool IsDigit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

bool IsWholeNumber(const std::string& text)
{
    const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    return text.size() > sign &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(), IsDigit);
}

bool IsDate(const std::string& text)
{
    if (text.size() != DateLength || text[2] != '.' || text[5] != '.')
        return false;
    for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// The amounts of "   300.00      100.00" and of "300.00100.00" alike.
std::vector<std::string> Amounts(const std::string& text)
{
    std::vector<std::string> amounts;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && text[at] == ' ')
            ++at;
        if (at == text.size())
            break;
        const size_t start = at;
        if (text[at] == '-')
            ++at;
        const size_t digits = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        if (at == digits || at + 3 > text.size() || text[at] != '.' || !IsDigit(text[at + 1]) ||
            !IsDigit(text[at + 2]))
            return {};
        at += 3;
        amounts.push_back(text.substr(start, at - start));
    }
    return amounts;
}

bool StartsWithLabel(const std::string& line, const char* label)
{
    return WithoutBlanksAround(line).rfind(label, 0) == 0;
}

}  // namespace

bool ReadTableRow(const std::string& line, ReportTableRow& row)
{
    if (line.size() <= AmountsStart ||
        line.find_first_not_of(' ', Start(ReportField::Date)) != DateStart)
        return false;
    const std::string number =
        WithoutBlanksAround(line.substr(Start(ReportField::Number), Span(ReportField::Number)));
    const std::string date = line.substr(DateStart, DateLength);
    const std::string days =
        WithoutBlanksAround(line.substr(Start(ReportField::Days), Span(ReportField::Days)));
    const std::vector<std::string> amounts = Amounts(line.substr(AmountsStart));
    if (!IsWholeNumber(number) || !IsDate(date) || !IsWholeNumber(days) || amounts.size() != 4)
        return false;
    row = {number, date, days, amounts[0], amounts[1], amounts[2], amounts[3]};
    return true;
}

std::vector<ReportTableRow> ReportTableRows(const std::vector<std::string>& lines)
{
    // The header ends with a rule, the column heads end with the next one; the grand total
    // line closes the table.
    const std::string rule = ReportRule();
    auto at = std::find(lines.begin(), lines.end(), rule);
    if (at != lines.end())
        at = std::find(at + 1, lines.end(), rule);
    if (at == lines.end())
        throw ReportFormatError("the report has no table");
    std::vector<ReportTableRow> rows;
    for (++at; at != lines.end(); ++at) {
        if (StartsWithLabel(*at, "Всего"))
            return rows;
        if (*at == rule || StartsWithLabel(*at, "Итого"))
            continue;
        ReportTableRow row;
        if (!ReadTableRow(*at, row))
            throw ReportFormatError("not a row of the table: " + *at);
        rows.push_back(std::move(row));
    }
    throw ReportFormatError("the report's table has no grand total");
}
