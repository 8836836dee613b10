#pragma once
// The reports of several records, written into their files as one batch.
#include "cli/records_in_order.h"

#include <ostream>
#include <string>
#include <vector>

// Writes each record's output (by `work`) as the file targets[i], all of them put in place
// together at the end (see AtomicFileBatch), the records worked out on `jobs` threads.
// Messages go to `messages` in the records' order, each record's own followed by "no
// report for RECORD" when it failed; a file that could not be put in place at the end is
// said the same way after them. True when every report is in place.
bool WriteReportBatch(const std::vector<std::string>& records,
                      const std::vector<std::string>& targets, unsigned jobs,
                      const RecordReportOptions& options, const RecordWork& work,
                      std::ostream& messages, const std::string& outputFolder);
