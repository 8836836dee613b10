#pragma once
#include "form/t_form1.h"

// The tick leaves the form alone while the user is typing a number: rewriting "5" into
// "6" before the user has typed "500" would put the next keys behind the tick's result.
// The user has paused after this long with no key in the field.
inline constexpr TMilliseconds TypingPause = 700;

// Whether the user is still typing in a field or grid cell of the window: a key less than
// the pause ago, and the field not left (focus out, Enter, Tab).
bool UserIsTyping(TForm1& form);

// Ends the typing that the user broke off to give a command: the fields count as left and
// the tick that waited for them runs first, so that the command reads a settled form.
void FinishTyping(TForm1& form);

// Every command of the window (its buttons and pictures) finishes the typing first.
void BindTypingPause(TForm1& form);
