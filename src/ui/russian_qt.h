#pragma once
// Qt's own texts and calendars in Russian whatever the user's language, as the program's
// own texts are: the open-record dialog, the calendar pop-ups, the standard buttons.
#include <QLocale>

class QCoreApplication;

// The locale of every date picker and of numbers and dates Qt shows.
QLocale RussianLocale();

// Makes Russian the default locale and installs Qt's own Russian translations (Debian's
// Qt translations package); true when the translations were found.
bool UseRussianQt(QCoreApplication& app);
