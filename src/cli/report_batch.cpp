#include "cli/report_batch.h"

#include "platform/atomic_batch.h"

#include <map>

bool WriteReportBatch(const std::vector<std::string>& records,
                      const std::vector<std::string>& targets, unsigned jobs,
                      const RecordReportOptions& options, const RecordWork& work,
                      std::ostream& messages, const std::string& outputFolder)
{
    AtomicFileBatch batch;
    bool allWritten = true;
    const auto fail = [&](const std::string& record) {
        messages << "no report for " << record << "\n";
        allWritten = false;
    };
    WorkOutInOrder(records, jobs, options, work, messages,
                   [&](size_t index, std::optional<std::string> report) {
                       if (!report || !batch.Write(targets[index], *report))
                           fail(records[index]);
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
