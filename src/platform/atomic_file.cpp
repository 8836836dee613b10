#include "platform/atomic_file.h"

#include "platform/file_write.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Room left in a file name for the dot, ".~", the process number and the attempt.
constexpr size_t MaxNameBytesInTemporary = 200;
constexpr int CreateAttempts = 100;

struct SplitPath {
    std::string Folder;  // with its trailing slash, or empty for the current folder
    std::string Name;
};

SplitPath Split(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string FolderToOpen(const std::string& folder) { return folder.empty() ? "." : folder; }

// Cuts UTF-8 text to at most `limit` bytes without splitting a character.
std::string CutAtCharacter(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

// The process number in "PID-N", or 0 when the rest of a name is not of that form.
pid_t WriterOf(std::string_view rest)
{
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size())
        return 0;
    long pid = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
    if (ec != std::errc() || end != rest.data() + dash || pid <= 0)
        return 0;
    for (char c : rest.substr(dash + 1))
        if (c < '0' || c > '9')
            return 0;
    return static_cast<pid_t>(pid);
}

// `prefix` is the file name part of TemporaryPrefix.
bool IsLeftover(const std::string& prefix, std::string_view name)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    const pid_t writer = WriterOf(name.substr(prefix.size()));
    return writer != 0 && writer != ::getpid() && !IsRunning(writer);
}

// Temporaries of this path whose writer was killed before it could remove them.
void RemoveLeftovers(const std::string& path)
{
    const std::string prefix = Split(TemporaryPrefix(path)).Name;
    const std::string folder = Split(path).Folder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FolderToOpen(folder), ec)) {
        const std::string name = entry.path().filename().string();
        if (IsLeftover(prefix, name))
            ::unlink((folder + name).c_str());
    }
}

// The replaced file's owner and group as far as this process may give them (only root
// gives a file to another user; a member of the group may give it the group), then its
// mode whole: the umask has narrowed it, and a change of owner clears set-id bits. What
// cannot be given stays the writer's own; the file is whole all the same.
bool TakeOwnerAndMode(int fd, const struct stat& former)
{
    const bool owned = ::fchown(fd, former.st_uid, former.st_gid) == 0 ||
                       ::fchown(fd, static_cast<uid_t>(-1), former.st_gid) == 0;
    const bool moded = ::fchmod(fd, former.st_mode & 07777) == 0;
    return owned && moded;
}

}  // namespace

std::string TemporaryPrefix(const std::string& path)
{
    const SplitPath parts = Split(path);
    return parts.Folder + "." + CutAtCharacter(parts.Name, MaxNameBytesInTemporary) + ".~";
}

bool IsLeftoverOf(const std::string& path, const std::string& name)
{
    return IsLeftover(Split(TemporaryPrefix(path)).Name, name);
}

bool SyncFolder(const std::string& folder)
{
    const int fd = ::open(FolderToOpen(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)), writer_(::getpid()) {}

AtomicFile::AtomicFile(std::string path, int folderFd, pid_t writer)
    : path_(std::move(path)),
      folderFd_(folderFd),
      atOffset_(Split(path_).Folder.size()),
      writer_(writer)
{
}

bool AtomicFile::Open()
{
    RemoveLeftovers(path_);
    return OpenWithoutCleanup();
}

bool AtomicFile::OpenWithoutCleanup()
{
    Discard();
    inPlace_ = false;
    struct stat former {};
    const bool replaces = ::fstatat(folderFd_, At(path_), &former, 0) == 0;
    // A device, a FIFO or a socket would be lost to the rename; a folder refuses it itself.
    if (replaces && !S_ISREG(former.st_mode) && !S_ISDIR(former.st_mode)) {
        error_ = EEXIST;
        return false;
    }
    const mode_t mode = replaces ? former.st_mode & 07777 : newFileMode_;
    const std::string prefix = TemporaryPrefix(path_) + std::to_string(writer_) + "-";
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        const std::string candidate = prefix + std::to_string(attempt);
        fd_ = ::openat(folderFd_, At(candidate), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            tempPath_ = candidate;
            if (replaces)
                TakeOwnerAndMode(fd_, former);
            return true;
        }
        if (errno != EEXIST) {
            error_ = errno;
            return false;
        }
    }
    return false;
}

bool AtomicFile::Write(std::string_view bytes)
{
    if (fd_ < 0)
        return false;
    errno = 0;
    if (WriteAllBytes(fd_, bytes))
        return true;
    error_ = errno;
    return false;
}

bool AtomicFile::Commit()
{
    const std::string temporary = HandOver(true);
    if (temporary.empty())
        return false;
    if (::renameat(folderFd_, At(temporary), folderFd_, At(path_)) != 0) {
        error_ = errno;
        ::unlinkat(folderFd_, At(temporary), 0);
        return false;
    }
    inPlace_ = true;
    return SyncFolder(Split(path_).Folder);
}

std::string AtomicFile::HandOver(bool sync)
{
    if (fd_ < 0)
        return {};
    const bool synced = !sync || ::fsync(fd_) == 0;
    error_ = synced ? 0 : errno;
    const bool closed = ::close(fd_) == 0;
    if (!closed && synced)
        error_ = errno;
    fd_ = -1;
    if (!synced || !closed) {
        Discard();
        return {};
    }
    return std::exchange(tempPath_, {});
}

void AtomicFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tempPath_.empty())
        ::unlinkat(folderFd_, At(tempPath_), 0);
    tempPath_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicFile file(path);
    return file.Open() && file.Write(bytes) && file.Commit();
}
