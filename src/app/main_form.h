#pragma once
#include "form/t_form1.h"

#include <memory>

// Builds the main window model the way the program starts it: designed properties, every
// handler bound, then FormCreate. The window, the report tool and the tests all use it.
std::unique_ptr<TForm1> CreateMainForm(Host& host);

// Binds every event handler of the window design to its control.
void BindMainFormHandlers(TForm1& form);
