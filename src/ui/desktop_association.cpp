#include "ui/desktop_association.h"

#include <QProcess>
#include <QStandardPaths>
#include <optional>

namespace {

// The query reads a few small files; this only bounds a query that hangs.
constexpr int QueryLimitMs = 5000;

// What the query prints, trimmed; nullopt when it fails or does not finish.
std::optional<QString> Ask(const QString& query, const QStringList& args)
{
    QProcess process;
    process.start(query, args);
    if (!process.waitForFinished(QueryLimitMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

bool DesktopHasProgramFor(const QString& file)
{
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty())
        return true;
    // The type as the desktop's opener takes it, which may differ from Qt's own reading.
    const std::optional<QString> type = Ask(query, {"query", "filetype", file});
    if (!type || type->isEmpty())
        return true;
    const std::optional<QString> program = Ask(query, {"query", "default", *type});
    return !program || !program->isEmpty();
}
