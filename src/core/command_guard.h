#pragma once
// The top of every command: a conversion that fails all the same (two commas pasted into
// a grid cell, say) ends the command with one error box naming the text, and the window
// reacts to edits again. Whatever the command had open is closed by its own destructors.
#include "form/t_form1.h"
#include "platform/convert_error.h"

template <typename Command>
void RunGuardedCommand(TForm1& form, Command&& command)
{
    try {
        command();
    } catch (const EConvertError& error) {
        form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, error.what());
        form.Calc.EventsEnabled = 1;
    }
}
