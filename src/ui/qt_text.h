#pragma once
// Crossings between the model's values (UTF-8 text, day numbers, typed characters) and Qt's.
#include "platform/date_value.h"

#include <QDate>
#include <QString>
#include <string>

class QKeyEvent;

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQt(const QString& text) { return text.toStdString(); }

QDate ToQDate(TDateTime date);
TDateTime FromQDate(const QDate& date);

// The characters a key types, as the model's key filters see them: control keys as their
// codes (Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl+A..Ctrl+Z 1..26), printable text as
// its code points; empty for keys that type nothing (arrows, Delete, F-keys).
std::u32string TypedChars(const QKeyEvent& event);

// Text shown in a box or a button: CR dropped (lines break on LF), '&' kept literal.
QString BoxText(const std::string& text);
QString ButtonText(const std::string& caption);
