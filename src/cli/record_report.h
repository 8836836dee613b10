#pragma once
#include "cli/console_host.h"
#include "form/t_form1.h"
#include "platform/date_value.h"

#include <memory>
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

// A record's deal loaded into a window of its own and calculated in memory, as the
// calculate command does before it writes the report: the form holds the finished tables.
struct CalculatedRecord {
    std::unique_ptr<ConsoleHost> Host;
    std::unique_ptr<TForm1> Form;
};

// Loads the record (see LoadRecordForReport), checks the terms and the balance and
// calculates; nullopt when refused. A field that cannot be read ends it with the box the
// command shows. Nothing is written anywhere.
std::optional<CalculatedRecord> CalculateRecord(const std::string& recordPath,
                                                const RecordReportOptions& options,
                                                std::ostream& messages);

// The report of a record's deal, composed in memory: the bytes exactly as the window's
// calculate command writes them into the report file. nullopt when the record, the terms
// or the balance is refused; every box the window would show goes to `messages`.
std::optional<std::string> ReportOfRecord(const std::string& recordPath,
                                          const RecordReportOptions& options,
                                          std::ostream& messages);
