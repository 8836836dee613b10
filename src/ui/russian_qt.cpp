#include "ui/russian_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QLocale RussianLocale() { return QLocale(QLocale::Russian, QLocale::Russia); }

bool UseRussianQt(QCoreApplication& app)
{
    QLocale::setDefault(RussianLocale());
    auto* translator = new QTranslator(&app);
    if (!translator->load(RussianLocale(), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
