#include "ui/readable_copy.h"

#include "platform/atomic_file.h"
#include "platform/data_folders.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

std::string ReadableCopyPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(ReadableCopyName).toStdString();
}

bool WriteReadableCopy(std::string_view text, const std::string& path)
{
    if (path.empty() || !MakeDataFolder(std::filesystem::path(path).parent_path().string()))
        return false;
    AtomicFile file(path);
    file.SetNewFileMode(0600);
    return file.Open() && file.Write(text) && file.Commit();
}
