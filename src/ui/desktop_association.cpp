#include "ui/desktop_association.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The query reads a few small files; this only bounds a query that hangs.
constexpr int QueryLimitMs = 5000;

}  // namespace

bool DesktopHasProgramFor(const QString& file)
{
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty())
        return true;
    const QString type = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess process;
    process.start(query, {"query", "default", type});
    if (!process.waitForFinished(QueryLimitMs)) {
        process.kill();
        process.waitForFinished();
        return true;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return true;
    return !process.readAllStandardOutput().trimmed().isEmpty();
}
