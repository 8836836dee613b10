#include "platform/atomic_batch.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <set>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

// The folder part of a path, with its trailing slash; empty for the current folder.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Local file systems whose sync of the whole writes every file's data and reports a failed
// write of any of them. Elsewhere (a network or user-space file system) syncfs may return
// before the data is safe, and each file is synced on its own.
bool SyncsWhole(int folderFd)
{
    struct statfs info {};
    if (::fstatfs(folderFd, &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case EXT4_SUPER_MAGIC:
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

}  // namespace

AtomicFileBatch::AtomicFileBatch() : writer_(::getpid()) {}

AtomicFileBatch::~AtomicFileBatch()
{
    for (const Pending& file : pending_)
        ::unlinkat(file.Into->Fd, file.Temporary.c_str() + file.NameStart, 0);
    for (auto& [path, folder] : folders_)
        if (folder.Fd >= 0)
            ::close(folder.Fd);
}

AtomicFileBatch::Folder& AtomicFileBatch::Listed(const std::string& folder)
{
    const auto [it, added] = folders_.try_emplace(folder);
    if (added) {
        // Every temporary name is hidden and holds ".~"; the rest of the folder is no
        // concern of the batch.
        std::error_code ec;
        for (const auto& entry :
             std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
            std::string name = entry.path().filename().string();
            if (name.size() > 2 && name[0] == '.' && name.find(".~") != std::string::npos)
                it->second.HiddenNames.push_back(std::move(name));
        }
    }
    return it->second;
}

// Opened at the first write into it, or at a later one once it is there.
bool AtomicFileBatch::Opened(const std::string& path, Folder& folder)
{
    if (folder.Fd >= 0)
        return true;
    folder.Fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.Fd < 0)
        return false;
    struct stat info {};
    folder.Device = ::fstat(folder.Fd, &info) == 0 ? info.st_dev : 0;
    folder.SyncedWhole = SyncsWhole(folder.Fd);
    return true;
}

bool AtomicFileBatch::Write(const std::string& path, std::string_view bytes)
{
    const std::string folderPath = FolderOf(path);
    Folder& folder = Listed(folderPath);
    lastError_ = 0;
    if (!Opened(folderPath, folder)) {
        lastError_ = errno;
        return false;
    }
    std::erase_if(folder.HiddenNames, [&](const std::string& name) {
        if (!IsLeftoverOf(path, name))
            return false;
        ::unlinkat(folder.Fd, name.c_str(), 0);
        return true;
    });
    AtomicFile file(path, folder.Fd, writer_);
    if (!file.OpenWithoutCleanup() || !file.Write(bytes)) {
        lastError_ = file.Error();
        return false;
    }
    const std::string temporary = file.HandOver(!folder.SyncedWhole);
    if (temporary.empty()) {
        lastError_ = file.Error();
        return false;
    }
    pending_.push_back({&folder, path, temporary, folderPath.size()});
    return true;
}

// One sync for each file system the pending files are on, through the folder that was
// opened first there: the sync reports every failed write since that opening. The file
// systems whose sync failed: there is no telling which of their files it was.
std::set<dev_t> AtomicFileBatch::SyncFileSystems() const
{
    std::set<dev_t> synced, failed;
    for (const Pending& file : pending_) {
        const dev_t device = file.Into->Device;
        if (file.Into->SyncedWhole && !synced.count(device) && !failed.count(device))
            (::syncfs(file.Into->Fd) == 0 ? synced : failed).insert(device);
    }
    return failed;
}

bool AtomicFileBatch::Replaced(const Pending& file)
{
    const int at = file.Into->Fd;
    const char* name = file.Path.c_str() + file.NameStart;
    const char* temporary = file.Temporary.c_str() + file.NameStart;
    // Only a regular file is replaced, as at Write: the path may have changed since.
    struct stat now {};
    if (::fstatat(at, name, &now, 0) == 0 && !S_ISREG(now.st_mode))
        return false;
    return ::renameat(at, temporary, at, name) == 0;
}

AtomicFileBatch::Outcome AtomicFileBatch::Finish()
{
    Outcome outcome;
    const std::set<dev_t> unsynced = SyncFileSystems();
    for (const Pending& file : pending_) {
        const bool synced = !file.Into->SyncedWhole || !unsynced.count(file.Into->Device);
        if (synced && Replaced(file)) {
            file.Into->Written = true;
            continue;
        }
        ::unlinkat(file.Into->Fd, file.Temporary.c_str() + file.NameStart, 0);
        outcome.Unwritten.push_back(file.Path);
    }
    pending_.clear();
    for (auto& [path, folder] : folders_) {
        if (folder.Written && ::fsync(folder.Fd) != 0 && errno != EINVAL)
            outcome.FoldersSynced = false;
        folder.Written = false;
    }
    return outcome;
}
