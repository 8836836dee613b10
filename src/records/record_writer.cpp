#include "records/record_writer.h"

#include "platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A new file next to `path` that no other save is using.
int CreateTemporary(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".~" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

std::string WriteRecordFile(const std::string& path, const std::vector<RecordLine>& lines)
{
    std::string tempPath;
    const int fd = CreateTemporary(path, tempPath);
    if (fd < 0)
        return "1";
    for (const RecordLine& line : lines) {
        if (!line.Bytes || !WriteAllBytes(fd, *line.Bytes + "\r\n")) {
            ::close(fd);
            ::unlink(tempPath.c_str());
            return line.StepCode;
        }
    }
    const bool closed = ::fsync(fd) == 0 && ::close(fd) == 0;
    if (!closed || std::rename(tempPath.c_str(), path.c_str()) != 0) {
        ::unlink(tempPath.c_str());
        return "33";
    }
    return {};
}
