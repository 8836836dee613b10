#pragma once
// One QApplication for all view tests, made on first use; offscreen unless told otherwise.
// It is never destroyed: Qt's own globals are gone by the time static objects die.
#include <QApplication>

inline QApplication& TestApp()
{
    static int argc = 1;
    static char name[] = "zorvenka_ui_tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
