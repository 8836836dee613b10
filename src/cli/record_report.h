#pragma once
#include "form/t_form1.h"
#include "platform/date_value.h"

#include <optional>
#include <ostream>
#include <string>

struct RecordReportOptions {
    TDateTime Today = 0;
    bool AsIs = false;
};

// Loads a record as the open command does and lets the form settle (or, as is, fills in
// only what a record does not store); false when refused, every box going to `messages`.
bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages);

// Loads a record as the open command does, lets the form settle (or, as is, fills in only
// what a record does not store), calculates and returns the report's bytes exactly as the
// report file holds them. nullopt when the record, the terms or the balance is refused;
// every box the window would show goes to `messages`.
std::optional<std::string> ReportOfRecord(const std::string& recordPath,
                                          const RecordReportOptions& options,
                                          std::ostream& messages);
