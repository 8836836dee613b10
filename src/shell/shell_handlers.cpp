/*
 * Four buttons of the main window and its two boxes get their behaviour here. The click handlers
 * capture the form by reference, so the form must still exist whenever one of them runs.
 */
#include "shell/shell_handlers.h"

#include "shell/about_box.h"
#include "shell/exit_box.h"
#include "shell/help_command.h"
#include "shell/weekend_days_command.h"

void BindShellHandlers(TForm1& form)
{
    form.SpeedButton2.OnClick = [&form] { SpeedButton2Click(form); };
    form.SpeedButton11.OnClick = [&form] { SpeedButton11Click(form); };
    form.SpeedButton7.OnClick = [&form] { SpeedButton7Click(form); };
    form.SpeedButton5.OnClick = [&form] { SpeedButton5Click(form); };
}

void CreateShellForms(TForm1& form)
{
    form.Form10 = std::make_unique<TForm10>();
    BindAboutBoxHandlers(*form.Form10, form.host);
    form.Form55 = std::make_unique<TForm55>();
    BindExitBoxHandlers(*form.Form55);
}
