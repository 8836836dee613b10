#pragma once
#include "form/t_form1.h"

#include <memory>
#include <optional>

// Builds the main window model the way the program starts it: designed properties, every
// handler bound, then FormCreate. The window, the report tool and the tests all use it.
std::unique_ptr<TForm1> CreateMainForm(Host& host);
// The same form built in `slot`, in place of the one it holds: a caller that wants a fresh
// form again and again keeps one block of memory for all of them.
TForm1& CreateMainFormIn(std::optional<TForm1>& slot, Host& host);

// Binds every event handler of the window design to its control.
void BindMainFormHandlers(TForm1& form);
