#pragma once
// A column added after the last of a CSV table (report/report_csv.h): its head on the head
// line and one amount on each row's line, in the table's own way (decimal comma).
#include <string>
#include <string_view>
#include <vector>

// `csv` with the column: `amounts` holds one figure per row line, in order; a table whose
// row lines are not as many is returned as it is.
std::string WithAmountColumn(const std::string& csv, std::string_view head,
                             const std::vector<double>& amounts);
