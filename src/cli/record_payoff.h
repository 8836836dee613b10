#pragma once
#include "cli/record_report.h"

// What repays the record's deal whole on `date`, after the events kept with it, as one
// line of text (UTF-8, with its line end); nullopt when the record, its terms or an event
// is refused or the debt is repaid before the date, said on the reporter's messages.
std::optional<std::string> PayoffLineOf(RecordReporter& reporter, const std::string& recordPath,
                                        TDateTime date);
