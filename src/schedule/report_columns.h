#pragma once
// The report's table, left to right: where each field of a row stands and how it is
// written. The writer lays out its rows and total lines by it and the readers take the
// rows apart by it, so a width is changed here alone; the report corpus test then names
// every report that moves.
#include <array>
#include <cstddef>
#include <string_view>

struct ReportColumn {
    std::string_view Name;  // the column's head in one line, as a spreadsheet shows it
    int Gap;                // blanks that always stand before the field
    int Width;              // the field, right-aligned; a wider value is written whole
    int Decimals;           // of an amount; 0 for the rest
};

enum class ReportField : size_t { Number, Date, Days, Balance, Principal, Interest, Total };

inline constexpr std::array<ReportColumn, 7> ReportColumns{{
    {"№", 0, 3, 0},
    {"Дата платежа", 1, 10, 0},
    {"Дней", 1, 4, 0},
    {"Задолженность по кредиту", 0, 14, 2},
    {"Сумма гашения", 0, 12, 2},
    {"Начисленные проценты", 0, 11, 2},
    {"Общая сумма платежа", 0, 13, 2},
}};

constexpr const ReportColumn& ColumnOf(ReportField field)
{
    return ReportColumns[static_cast<size_t>(field)];
}

// The characters a column takes, its gap included.
constexpr int ColumnSpan(ReportField field) { return ColumnOf(field).Gap + ColumnOf(field).Width; }

// Where a column's gap begins, counted in characters from the line's start.
constexpr int ColumnStart(ReportField field)
{
    int start = 0;
    for (size_t i = 0; i < static_cast<size_t>(field); ++i)
        start += ReportColumns[i].Gap + ReportColumns[i].Width;
    return start;
}

// Where its field begins when no field before it is wider than its column.
constexpr int FieldStart(ReportField field) { return ColumnStart(field) + ColumnOf(field).Gap; }

inline constexpr int ReportTableWidth =
    ColumnStart(ReportField::Total) + ColumnSpan(ReportField::Total);
