#pragma once
// The lines of the report's table: its head, a period's row and a total line, for every
// table written in the report's form.
#include "platform/cp1251_literal.h"
#include "schedule/report_bytes.h"
#include "schedule/report_columns.h"
#include "schedule/report_fields.h"
#include "schedule/report_line.h"

#include <algorithm>
#include <string_view>

inline constexpr std::string_view ReportLineEnd = "\r\n";

// The heads over the columns keep to no column, but none is wider than the table.
inline constexpr Cp1251Literal TableHeadTop{
    " №№    дата    дней  задолженность    сумма  начисленные  общая сумма"};
inline constexpr Cp1251Literal TableHeadBottom{
    " пл  платежа   кред.   по кредиту    гашения   проценты     платежа"};
static_assert(std::max(TableHeadTop.Size, TableHeadBottom.Size) == ReportTableWidth);
inline constexpr Cp1251Literal GrandTotalLabel{"    Всего "};
inline constexpr Cp1251Literal YearTotalLabel{"    Итого "};

// A total line's label stands over the number and the date, its days fill the rest up to
// the amounts.
inline constexpr size_t TotalLabelSize = GrandTotalLabel.Size;
static_assert(YearTotalLabel.Size == TotalLabelSize &&
              TotalLabelSize < static_cast<size_t>(ColumnStart(ReportField::Balance)));
inline constexpr int TotalDaysWidth =
    ColumnStart(ReportField::Balance) - static_cast<int>(TotalLabelSize);

// A field of the table put before what follows it, in its column's width.
inline void PutAmount(ReportLine& line, ReportField field, double value)
{
    line.Fixed(value, ColumnOf(field).Width, ColumnOf(field).Decimals);
}

inline void PutGap(ReportLine& line, ReportField field)
{
    if (ColumnOf(field).Gap > 0)
        line.Blanks(ColumnOf(field).Gap);
}

// Balance, principal, interest and payment, put before what follows them.
inline void PutMoneyColumns(ReportLine& line, double balance, double principal, double interest,
                            double total)
{
    PutAmount(line, ReportField::Total, total);
    PutAmount(line, ReportField::Interest, interest);
    PutAmount(line, ReportField::Principal, principal);
    PutAmount(line, ReportField::Balance, balance);
}

// The date and the row's number before it.
inline void PutDateAndNumber(ReportLine& line, TDateTime date, int number)
{
    line.Date(date);
    PutGap(line, ReportField::Date);
    line.Whole(number, ColumnOf(ReportField::Number).Width);
    PutGap(line, ReportField::Number);
}

inline void AppendTableHead(ReportBytes& out)
{
    out += TableHeadTop;
    out += ReportLineEnd;
    out += TableHeadBottom;
    out += ReportLineEnd;
    out += ReportRuleLine();
}

struct TableRowFigures {
    int Number = 0;
    TDateTime Date = 0;
    int Days = 0;
    double Balance = 0, Principal = 0, Interest = 0, Total = 0;
};

// A period's row, opened by the line end of the line before.
inline void AppendTableRow(ReportBytes& out, const TableRowFigures& row)
{
    ReportLine line;
    line.Text(ReportLineEnd);
    PutMoneyColumns(line, row.Balance, row.Principal, row.Interest, row.Total);
    line.Whole(row.Days, ColumnOf(ReportField::Days).Width);
    PutGap(line, ReportField::Days);
    PutDateAndNumber(line, row.Date, row.Number);
    out += line;
}

inline void AppendSumLine(ReportBytes& out, std::string_view label, double days, double principal,
                          double interest, double payment)
{
    ReportLine line;
    line.Text(ReportLineEnd);
    PutAmount(line, ReportField::Total, payment);
    PutAmount(line, ReportField::Interest, interest);
    PutAmount(line, ReportField::Principal, principal);
    line.Blanks(ColumnSpan(ReportField::Balance));
    line.Fixed(days, TotalDaysWidth, 0);
    line.Text(label);
    out += line;
}
