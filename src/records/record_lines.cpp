#include "records/record_lines.h"

#include "platform/text_lines.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A regular file opened for reading and its size, or -1. Opened without waiting, so that a
// FIFO with no writer cannot block the command; a regular file's reads never wait, so the
// flag stays.
int OpenRegularFile(const std::string& path, size_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The box names the cause: a folder, or a device or channel that is read forever.
        const int error = errno != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        errno = error;
        return -1;
    }
    size = static_cast<size_t>(info.st_size);
    return fd;
}

enum class ReadResult { Done, Failed, TooLarge };

// Reads into room for the size the file had when opened and one byte more, so that one
// read takes it all and the next finds the end; at most one byte more than the limit is
// read, so a file that grows while it is read is caught as well as one that was large from
// the start.
ReadResult ReadBounded(int fd, size_t expected, std::string& bytes)
{
    bytes.resize(std::min(expected, RecordReadLimit) + 1);
    size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > RecordReadLimit)
                return ReadResult::TooLarge;
            bytes.resize(std::min(2 * have, RecordReadLimit + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return ReadResult::Failed;
        if (got == 0) {
            bytes.resize(have);
            return ReadResult::Done;
        }
        have += static_cast<size_t>(got);
    }
}

}  // namespace

RecordLines ReadRecordLines(const std::string& path)
{
    RecordLines result;
    errno = 0;
    size_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) {
        result.FailedStep = "1";
        result.Error = errno;
        return result;
    }
    std::string bytes;
    const ReadResult read =
        size > RecordReadLimit ? ReadResult::TooLarge : ReadBounded(fd, size, bytes);
    const int readError = read == ReadResult::Failed ? errno : 0;
    if (::close(fd) != 0 && read == ReadResult::Done) {
        result.FailedStep = "33";
        result.Error = errno;
        return result;
    }
    if (read == ReadResult::Failed) {
        result.FailedStep = "KK";
        result.Error = readError;
    }
    result.TooLarge = read == ReadResult::TooLarge;
    if (read == ReadResult::Done) {
        result.Lines = SplitLines(bytes);
        result.LastLineUnended = !bytes.empty() && bytes.back() != '\n';
    }
    return result;
}
