#pragma once
// Records worked out on several threads and taken in their order, so that what the tool
// writes is the same, byte for byte, whatever the number of threads.
#include "cli/record_report.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// One record's output (a report, a line), or nullopt when it failed. Whatever it says goes
// to the reporter's messages; it shares nothing else with the other records.
using RecordWork =
    std::function<std::optional<std::string>(RecordReporter& reporter, const std::string& record)>;

// Takes one record's output on the calling thread, after its messages are written.
using RecordTaker = std::function<void(size_t index, std::optional<std::string> output)>;

// The threads to use by default: one a core.
unsigned DefaultJobs();

// Runs `work` on each record, on `jobs` threads with a RecordReporter of their own each
// (one job: on the calling thread), and hands every record to `take` in the records'
// order, its messages written to `messages` just before. Only a few records are worked out
// ahead of the one being taken. An exception in `work` comes out of this call when its
// record's turn comes.
void WorkOutInOrder(const std::vector<std::string>& records, unsigned jobs,
                    const RecordReportOptions& options, const RecordWork& work,
                    std::ostream& messages, const RecordTaker& take);
