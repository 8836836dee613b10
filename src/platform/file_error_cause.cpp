#include "platform/file_error_cause.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string FileErrorCause(int error, const std::string& path)
{
    // A bare file name (the one chosen in the open dialog) names no folder to blame.
    const bool inFolder = path.find('/') != std::string::npos;
    const std::string folder = FolderOf(path);
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return !inFolder || IsFolder(folder) ? "Причина: такого файла нет."
                                             : "Причина: нет папки " + folder;
    case EACCES:
    case EPERM:
        return inFolder ? "Причина: нет прав доступа к файлу или к папке " + folder
                        : "Причина: нет прав доступа к файлу.";
    case EROFS:
        return "Причина: диск только для чтения.";
    case ENAMETOOLONG:
        return "Причина: имя файла слишком длинное для файловой системы.";
    case EISDIR:
        return "Причина: по этому адресу папка, а не файл.";
    case ENODEV:
    case ENXIO:
        return "Причина: по этому адресу устройство или канал, а не файл.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Причина: на диске не хватает места.";
    default:
        return {};
    }
}
