#pragma once
// One QApplication for all view tests, made on first use; offscreen unless told otherwise.
// It is never destroyed: Qt's own globals are gone by the time static objects die.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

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

// A pointer move as the window system delivers it to the widget under the pointer.
inline void MoveOver(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Acts on the modal box once it is open, from inside its modal loop.
inline void WhenBoxOpens(std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [act] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            act(*box);
    });
}

inline QStringList ButtonTexts(QDialog& box)
{
    QStringList texts;
    for (QPushButton* button : box.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

inline void Press(QDialog& box, const QString& text)
{
    for (QPushButton* button : box.findChildren<QPushButton*>())
        if (button->text() == text)
            button->click();
}
