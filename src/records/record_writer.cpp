#include "records/record_writer.h"

#include "platform/atomic_file.h"
#include "platform/cp1251_literal.h"

namespace {

constexpr Cp1251Literal LineEnd{"\r\n"};

}  // namespace

std::string WriteRecordFile(const std::string& path, const std::vector<RecordLine>& lines,
                            int* error)
{
    AtomicFile file(path);
    // A deal and its borrower are the user's own business.
    file.SetNewFileMode(0600);
    const auto failed = [&](const std::string& step) {
        if (error)
            *error = file.Error();
        return step;
    };
    if (!file.Open())
        return failed("1");
    for (const RecordLine& line : lines) {
        if (!line.Bytes)
            return failed(line.StepCode);
        Cp1251Text bytes = *line.Bytes;
        bytes += LineEnd;
        if (!file.Write(bytes.Bytes()))
            return failed(line.StepCode);
    }
    // A record renamed into place whose folder could not be synced is still reported: the
    // user must not believe it safe on disk.
    return file.Commit() ? std::string() : failed("33");
}
