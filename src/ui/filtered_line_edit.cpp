#include "ui/filtered_line_edit.h"

#include "ui/qt_text.h"

#include <QKeyEvent>

void FilteredLineEdit::keyPressEvent(QKeyEvent* event)
{
    const std::u32string typed = TypedChars(*event);
    if (typed.empty() || !KeyFilter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    std::u32string passed;
    for (const char32_t ch : typed)
        if (const char32_t result = KeyFilter(ch))
            passed.push_back(result);
    if (passed == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    std::u32string printable;
    for (const char32_t ch : passed)
        if (ch >= 32)
            printable.push_back(ch);
    if (!printable.empty() && !isReadOnly())
        insert(QString::fromUcs4(printable.data(), static_cast<qsizetype>(printable.size())));
}
