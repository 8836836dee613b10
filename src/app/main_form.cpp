#include "app/main_form.h"

#include "core/initial_conditions.h"
#include "manual/manual_grid_commands.h"
#include "options/options.h"
#include "records/record_commands.h"
#include "schedule/calculate_command.h"
#include "shell/shell_handlers.h"
#include "supervision/change_tracking.h"
#include "supervision/form_create.h"
#include "supervision/input_filters.h"
#include "supervision/supervision_tick.h"
#include "supervision/typing_pause.h"

std::unique_ptr<TForm1> CreateMainForm(Host& host)
{
    auto form = std::make_unique<TForm1>(host);
    BindMainFormHandlers(*form);
    FormCreate(*form);
    CreateShellForms(*form);
    return form;
}

void BindMainFormHandlers(TForm1& form)
{
    BindChangeTracking(form);
    BindInputFilters(form);
    BindOptionHandlers(form);
    BindInitialConditions(form);
    BindScheduleCommands(form);
    form.Timer1.OnTimer = [&form] { Timer1Timer(form); };
    BindShellHandlers(form);
    BindRecordCommands(form);
    BindManualGridCommands(form);
    BindTypingPause(form);  // last: it wraps the commands bound above
}
