#include "ui/calendar_editor_command.h"

#include "supervision/calendar_switch.h"
#include "ui/calendar_editor_dialog.h"
#include "ui/calendar_state_mark.h"
#include "ui/main_window.h"

void EditProductionCalendar(TForm1& form, Host& host, QWidget* owner)
{
    CalendarEditorDialog dialog(host, form.Calc.Folders, owner);
    if (dialog.exec() == QDialog::Accepted)
        SwitchCalendar(form, CalendarOfSettings(form.Calc.Folders));
}

void BindCalendarEditorCommand(TForm1& form, Host& host, MainWindow& window)
{
    FormView& view = window.View();
    auto* mark = new CalendarStateMark(*view.ViewOf(form.CheckBox8)->Widget(),
                                       *view.ViewOf(form.Label12)->Widget());
    mark->ShowState(form.Calc.Calendar != nullptr);
    form.SpeedButton11.OnClick = [&form, &host, &window, mark] {
        EditProductionCalendar(form, host, &window);
        mark->ShowState(form.Calc.Calendar != nullptr);
    };
}
