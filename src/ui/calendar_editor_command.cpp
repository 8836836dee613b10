#include "ui/calendar_editor_command.h"

#include "supervision/calendar_switch.h"
#include "ui/calendar_editor_dialog.h"

void EditProductionCalendar(TForm1& form, Host& host, QWidget* owner)
{
    CalendarEditorDialog dialog(host, form.Calc.Folders, owner);
    if (dialog.exec() == QDialog::Accepted)
        SwitchCalendar(form, CalendarOfSettings(form.Calc.Folders));
}

void BindCalendarEditorCommand(TForm1& form, Host& host, QWidget& window)
{
    form.SpeedButton11.OnClick = [&form, &host, &window] {
        EditProductionCalendar(form, host, &window);
    };
}
