#include "platform/atomic_batch.h"

#include "platform/atomic_file.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {

// The folder part of a path, with its trailing slash; empty for the current folder.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

AtomicFileBatch::AtomicFileBatch() : writer_(::getpid()) {}

AtomicFileBatch::~AtomicFileBatch()
{
    Finish();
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

bool AtomicFileBatch::Write(const std::string& path, std::string_view bytes)
{
    const std::string folderPath = FolderOf(path);
    Folder& folder = Listed(folderPath);
    if (folder.Fd < 0)  // opened at the first write, or at a later one once it is there
        folder.Fd = ::open(folderPath.empty() ? "." : folderPath.c_str(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder.Fd < 0)
        return false;
    std::erase_if(folder.HiddenNames, [&](const std::string& name) {
        if (!IsLeftoverOf(path, name))
            return false;
        ::unlinkat(folder.Fd, name.c_str(), 0);
        return true;
    });
    AtomicFile file(path, folder.Fd, writer_);
    if (!file.OpenWithoutCleanup() || !file.Write(bytes) || !file.CommitWithoutFolderSync())
        return false;
    folder.Written = true;
    return true;
}

bool AtomicFileBatch::Finish()
{
    bool synced = true;
    for (auto& [path, folder] : folders_) {
        if (folder.Written && !SyncFolder(path))
            synced = false;
        folder.Written = false;
    }
    return synced;
}
