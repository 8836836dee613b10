#include "records/record_lines.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A regular file opened for reading, or -1. Opened without waiting, so that a FIFO with no
// writer cannot block the command, then switched back to blocking reads.
int OpenRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

enum class ReadResult { Done, Failed, TooLarge };

// Reads at most one byte more than the limit, so a file that grows while it is read is
// caught as well as one that was large from the start.
ReadResult ReadBounded(int fd, std::string& bytes)
{
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadResult::Failed;
        if (got == 0)
            return ReadResult::Done;
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > RecordReadLimit)
            return ReadResult::TooLarge;
    }
}

std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = last ? bytes.size() : end + 1;
    }
    return lines;
}

}  // namespace

RecordLines ReadRecordLines(const std::string& path)
{
    RecordLines result;
    errno = 0;
    const int fd = OpenRegularFile(path);
    if (fd < 0) {
        result.FailedStep = "1";
        result.Error = errno;
        return result;
    }
    struct stat info {};
    std::string bytes;
    ReadResult read = ReadResult::Failed;
    if (::fstat(fd, &info) == 0)
        read = static_cast<size_t>(info.st_size) > RecordReadLimit ? ReadResult::TooLarge
                                                                   : ReadBounded(fd, bytes);
    if (::close(fd) != 0 && read == ReadResult::Done) {
        result.FailedStep = "33";
        return result;
    }
    if (read == ReadResult::Failed)
        result.FailedStep = "KK";
    result.TooLarge = read == ReadResult::TooLarge;
    if (read == ReadResult::Done)
        result.Lines = SplitLines(bytes);
    return result;
}
