#include "records/record_writer.h"

#include "platform/atomic_file.h"

std::string WriteRecordFile(const std::string& path, const std::vector<RecordLine>& lines,
                            int* error)
{
    AtomicFile file(path);
    const auto failed = [&](const std::string& step) {
        if (error)
            *error = file.Error();
        return step;
    };
    if (!file.Open())
        return failed("1");
    for (const RecordLine& line : lines)
        if (!line.Bytes || !file.Write(*line.Bytes + "\r\n"))
            return failed(line.StepCode);
    // A record renamed into place whose folder could not be synced is still reported: the
    // user must not believe it safe on disk.
    return file.Commit() ? std::string() : failed("33");
}
