#pragma once
#include "cli/record_report.h"

// The record's deal calculated as the report would be, as JSON (cost/deal_json.h);
// nullopt when the record, the terms or the balance is refused, said on the reporter's
// messages.
std::optional<std::string> JsonOfRecord(RecordReporter& reporter, const std::string& recordPath);
