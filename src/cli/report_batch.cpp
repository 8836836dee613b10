#include "cli/report_batch.h"

#include "platform/atomic_batch.h"

#include <map>
#include <system_error>

bool WriteReportBatch(const std::vector<std::string>& records,
                      const std::vector<std::string>& targets, unsigned jobs,
                      const RecordReportOptions& options, const RecordWork& work,
                      std::ostream& messages, const std::string& outputFolder)
{
    AtomicFileBatch batch;
    bool allWritten = true;
    // With the system's reason when it tells one: a full disk, a folder without rights.
    const auto fail = [&](const std::string& record, int error = 0) {
        messages << "no report for " << record;
        if (error != 0)
            messages << ": " << std::generic_category().message(error);
        messages << "\n";
        allWritten = false;
    };
    WorkOutInOrder(records, jobs, options, work, messages,
                   [&](size_t index, std::optional<std::string> report) {
                       if (!report)
                           fail(records[index]);
                       else if (!batch.Write(targets[index], *report))
                           fail(records[index], batch.LastError());
                   });
    const AtomicFileBatch::Outcome outcome = batch.Finish();
    std::map<std::string, size_t> recordOf;
    for (size_t i = 0; i < targets.size(); ++i)
        recordOf.emplace(targets[i], i);
    for (const std::string& target : outcome.Unwritten)
        fail(records[recordOf.at(target)]);
    if (!outcome.FoldersSynced) {
        messages << "cannot sync " << outputFolder << "\n";
        allWritten = false;
    }
    return allWritten;
}
