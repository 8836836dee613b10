#pragma once
// The report's table as a spreadsheet reads it in a Russian locale.
#include "report/report_table.h"

#include <string>
#include <vector>

// A head line and one line per payment row: number, date, days, balance, principal,
// interest, total; decimal comma, ';' between fields, CR LF after each line, UTF-8 with
// a byte order mark so that spreadsheets take it as UTF-8.
std::string ReportCsv(const std::vector<ReportTableRow>& rows);
