#pragma once
// The report's table as a spreadsheet reads it in a Russian locale.
#include "report/report_table.h"
#include "schedule/report_table_lines.h"

#include <optional>
#include <string>
#include <vector>

// A head line and one line per payment row: number, date, days, balance, principal,
// interest, total; decimal comma, ';' between fields, CR LF after each line, UTF-8 with
// a byte order mark so that spreadsheets take it as UTF-8.
std::string ReportCsv(const std::vector<ReportTableRow>& rows);

// The same CSV made from the figures of the table's rows, without their text: every field
// as the report prints it. nullopt when a figure would not print within its column (or not
// as a number or a date), where only the printed line tells what a reader takes from it.
std::optional<std::string> ReportCsv(const std::vector<TableRowFigures>& rows);
