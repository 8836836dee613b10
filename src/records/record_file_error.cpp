#include "records/record_file_error.h"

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
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Причина: на диске не хватает места.";
    default:
        return {};
    }
}

void ShowFileError(TForm1& form, const std::string& operation, const std::string& path,
                   const std::string& stepCode, int error)
{
    // The system's own number is kept in the box; a cause it tells plainly is added to it.
    const std::string cause = FileErrorCause(error, path);
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         operation + " по адресу: " + path + "\r\n" +
                             "                Произошла системная ошибка №" + stepCode + " !" +
                             "\r\n" + (cause.empty() ? "" : cause + "\r\n") +
                             "\r\nЕсли ошибка будет повторяться, то следует перегрузить систему." +
                             "\r\nПопробуйте так же запустить программу от имени администратора." +
                             "\r\n");
}
