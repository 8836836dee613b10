#pragma once
#include "cli/record_report.h"

#include <optional>
#include <string>
#include <vector>

// The record's report table as CSV (report/report_csv.h), made from the calculated
// schedule: the bytes of the report read back into its table, without composing and
// reading the report. nullopt when the record, the terms, the balance or an event is
// refused, said on the reporter's messages.
std::optional<std::string> CsvOfRecord(RecordReporter& reporter, const std::string& recordPath);

// The fees of each row of the record's table; none for a deal without fees.
std::optional<std::vector<double>> FeesOfRows(const CalculatedRecord& record);

// The CSV of a calculated record's table, from its figures; nullopt when a figure would not
// print within its column, where only the report's reader says what the CSV holds.
std::optional<std::string> CsvOfCalculated(const CalculatedRecord& record);

// The same read back from the composed report, as a viewer of the report file does.
// Throws ReportFormatError when the report's table does not read.
std::optional<std::string> CsvOfRecordReport(RecordReporter& reporter,
                                             const std::string& recordPath);
