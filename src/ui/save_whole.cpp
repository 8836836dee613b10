#include "ui/save_whole.h"

#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>

QString SaveWhole(const QString& path, const std::string& bytes)
{
    errno = 0;
    if (WriteFileAtomically(path.toStdString(), bytes))
        return {};
    const int failure = errno;
    return failure != 0 ? QString::fromLocal8Bit(std::strerror(failure))
                        : QString("запись не удалась");
}
