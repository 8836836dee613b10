#include "print/document_file_name.h"

QString DocumentFileName(const QString& name)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe;
    safe.reserve(name.size());
    for (const QChar ch : name)
        safe += ch.category() == QChar::Other_Control || refused.contains(ch) ? QChar('_') : ch;
    // A leading dot hides the file; Windows drops trailing ones.
    auto trimmable = [](QChar ch) { return ch.isSpace() || ch == '.'; };
    qsizetype first = 0;
    qsizetype last = safe.size();
    while (first < last && trimmable(safe[first]))
        ++first;
    while (last > first && trimmable(safe[last - 1]))
        --last;
    return first == last ? QStringLiteral("Отчет") : safe.mid(first, last - first);
}
