#pragma once
#include "form/t_form1.h"

// Binds the main window's help, weekend-days, about and exit commands.
void BindShellHandlers(TForm1& form);
// Makes the about box and then the exit box, hidden, with their handlers bound; the exit
// box's timer runs from here on.
void CreateShellForms(TForm1& form);
