#include "report/report_csv.h"

#include <algorithm>

namespace {

constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* Head =
    "№;Дата платежа;Дней;Задолженность по кредиту;Сумма гашения;Начисленные проценты;"
    "Общая сумма платежа";

std::string DecimalComma(std::string amount)
{
    std::replace(amount.begin(), amount.end(), '.', ',');
    return amount;
}

}  // namespace

std::string ReportCsv(const std::vector<ReportTableRow>& rows)
{
    std::string csv = std::string(ByteOrderMark) + Head + "\r\n";
    for (const ReportTableRow& row : rows)
        csv += row.Number + ';' + row.Date + ';' + row.Days + ';' + DecimalComma(row.Balance) +
               ';' + DecimalComma(row.Principal) + ';' + DecimalComma(row.Interest) + ';' +
               DecimalComma(row.Total) + "\r\n";
    return csv;
}
