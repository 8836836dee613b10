#pragma once
// The payment rows of a report's table, read back from the report text.
#include "schedule/report_columns.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

// One payment row as the report prints it; amounts keep their two decimals and point.
struct ReportTableRow {
    std::string Number;
    std::string Date;
    std::string Days;
    std::string Balance;
    std::string Principal;
    std::string Interest;
    std::string Total;

    bool operator==(const ReportTableRow&) const = default;
};

// The row's fields in the order of the table's columns.
inline constexpr std::array<std::string ReportTableRow::*, ReportColumns.size()> RowFields{
    &ReportTableRow::Number,  &ReportTableRow::Date,      &ReportTableRow::Days,
    &ReportTableRow::Balance, &ReportTableRow::Principal, &ReportTableRow::Interest,
    &ReportTableRow::Total};

struct ReportFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The rows of the table pass, in order; the year and grand total lines are not rows.
// Throws ReportFormatError when the lines hold no table or a line in it is not a row.
std::vector<ReportTableRow> ReportTableRows(const std::vector<std::string>& lines);

// One table line read as a row; false for any other line.
bool ReadTableRow(const std::string& line, ReportTableRow& row);
