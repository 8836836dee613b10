/*
 * Answers the button with an information box and changes no deal data.
 */
#include "shell/weekend_days_command.h"

void SpeedButton11Click(TForm1& form)
{
    form.host.MessageBox(MsgKind::Information, MsgButtons::Ok, WeekendEditorMissingMessage);
}
