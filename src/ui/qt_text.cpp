#include "ui/qt_text.h"

#include <QKeyEvent>

namespace {

const QDate DayZero(1899, 12, 30);

}  // namespace

QDate ToQDate(TDateTime date) { return DayZero.addDays(static_cast<qint64>(date)); }

TDateTime FromQDate(const QDate& date) { return static_cast<TDateTime>(DayZero.daysTo(date)); }

std::u32string TypedChars(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return U"\x08";
    case Qt::Key_Tab:
        return U"\x09";
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U"\x0D";
    case Qt::Key_Escape:
        return U"\x1B";
    default:
        break;
    }
    const auto mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z)
        return std::u32string(1, static_cast<char32_t>(event.key() - Qt::Key_A + 1));
    std::u32string chars;
    for (const char32_t ch : event.text().toUcs4())
        if (ch >= 32 && ch != 127)
            chars.push_back(ch);
    return chars;
}

QString BoxText(const std::string& text) { return ToQt(text).remove(QChar('\r')); }

QString ButtonText(const std::string& caption) { return ToQt(caption).replace("&", "&&"); }
