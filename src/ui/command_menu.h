#pragma once
// The main window's commands as a menu bar, for the keyboard: F10 or Alt pressed alone
// shows it over the top of the window with its first menu open; it goes away with its
// menus (Escape, a command chosen, a click elsewhere), so the window looks as designed.
// Each item names its command as the tool bar's hint does and shows the command's key.
#include "form/t_form1.h"
#include "ui/main_window.h"
#include "ui/model_driver.h"

#include <QKeySequence>
#include <functional>

class QMenuBar;

// A command of the window that has no button: its text, key and what it does.
struct ExtraCommand {
    QString Text;
    QKeySequence Key;
    std::function<void()> Run;
};

QMenuBar& AddCommandMenu(TForm1& form, MainWindow& window, ModelDriver& driver,
                         std::vector<ExtraCommand> extras = {});
