#include "platform/data_folders.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ZORVENKA_DATA_FROM_BIN
#define ZORVENKA_DATA_FROM_BIN "../share/zorvenka"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* ProductFolder = "zorvenka/";
constexpr const char* ExamplesDocument = "Примеры платежей.doc";

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string InstalledDataFolder(const std::string& programDir)
{
    return WithSlash(fs::path(programDir + ZORVENKA_DATA_FROM_BIN).lexically_normal().string());
}

std::string DocumentsFolder(const std::string& programDir)
{
    if (fs::exists(programDir + ExamplesDocument))
        return programDir;
    const std::string installed = InstalledDataFolder(programDir);
    return fs::exists(installed + ExamplesDocument) ? installed : programDir;
}

}  // namespace

std::string UserDataHome(const char* xdgDataHome, const char* home)
{
    // Relative values are to be ignored, as the base-directory rules say.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return WithSlash(xdgDataHome);
    if (home && home[0] == '/')
        return WithSlash(home) + ".local/share/";
    return {};
}

bool KeepsFilesBesideProgram(const std::string& programDir)
{
    const std::string folder = WithSlash(programDir.empty() ? std::string(".") : programDir);
    if (!IsFolder(folder))
        return true;
    const bool writable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
    if (IsFolder(folder + RecordsFolderName))
        return writable;
    // Installed under a prefix the user may write to (~/.local, or by the superuser), the
    // folder takes new files all the same; its installed data tells it apart.
    return writable && !IsFolder(InstalledDataFolder(folder));
}

DataFolders ChooseDataFolders(const std::string& programDir, bool besideProgram,
                              const std::string& dataHome)
{
    DataFolders folders;
    folders.BesideProgram = besideProgram || dataHome.empty();
    folders.Report = folders.BesideProgram ? programDir : dataHome + ProductFolder;
    folders.Records = folders.Report + RecordsFolderName + "/";
    folders.Documents = DocumentsFolder(programDir);
    folders.NameMax = FileNameLimit(folders.Records);
    return folders;
}

size_t FileNameLimit(const std::string& folder)
{
    std::string path = folder;
    while (!path.empty()) {
        errno = 0;
        const long limit = ::pathconf(path.c_str(), _PC_NAME_MAX);
        if (limit > 0)
            return static_cast<size_t>(limit);
        if (errno != ENOENT && errno != ENOTDIR)
            break;
        while (!path.empty() && path.back() == '/')
            path.pop_back();
        const size_t slash = path.rfind('/');
        path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    return NAME_MAX;
}

bool MakeDataFolder(const std::string& folder)
{
    std::string path;
    for (size_t start = 0; start < folder.size();) {
        const size_t slash = folder.find('/', start);
        const size_t end = slash == std::string::npos ? folder.size() : slash;
        path = folder.substr(0, end);
        start = end + 1;
        if (!path.empty() && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return IsFolder(folder);
}

void PrepareDataFolder(const DataFolders& folders, const std::string& folder)
{
    // A failure shows at the file step that follows, with its cause.
    if (!folders.BesideProgram)
        MakeDataFolder(folder);
}
