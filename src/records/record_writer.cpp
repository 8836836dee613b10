#include "records/record_writer.h"

#include "platform/atomic_file.h"

std::string WriteRecordFile(const std::string& path, const std::vector<RecordLine>& lines)
{
    AtomicFile file(path);
    if (!file.Open())
        return "1";
    for (const RecordLine& line : lines)
        if (!line.Bytes || !file.Write(*line.Bytes + "\r\n"))
            return line.StepCode;
    // A record renamed into place whose folder could not be synced is still reported: the
    // user must not believe it safe on disk.
    return file.Commit() ? std::string() : "33";
}
