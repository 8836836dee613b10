#pragma once
// The about box and the exit box: made once, after the main window and owned by it, and
// shown modally through the host whenever a command asks for them.
#include "form/t_form1.h"
#include "ui/main_window.h"
#include "ui/modal_window.h"
#include "ui/qt_host.h"

void CreateBoxWindows(TForm1& form, MainWindow& owner, ModelDriver& driver, QtHost& host);
