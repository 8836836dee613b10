#pragma once
#include "cli/record_report.h"

// The record's deal calculated as the report would be, as JSON (cost/deal_json.h);
// nullopt when the record, the terms or the balance is refused, said on `messages`.
std::optional<std::string> JsonOfRecord(const std::string& recordPath,
                                        const RecordReportOptions& options, std::ostream& messages);
