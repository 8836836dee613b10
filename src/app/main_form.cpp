#include "app/main_form.h"

#include "app/record_changes_guard.h"
#include "core/initial_conditions.h"
#include "manual/manual_grid_commands.h"
#include "options/options.h"
#include "records/record_changes.h"
#include "records/record_commands.h"
#include "schedule/calculate_command.h"
#include "shell/shell_handlers.h"
#include "supervision/change_tracking.h"
#include "supervision/form_create.h"
#include "supervision/input_filters.h"
#include "supervision/supervision_tick.h"
#include "supervision/typing_pause.h"

namespace {

void CompleteMainForm(TForm1& form)
{
    BindMainFormHandlers(form);
    FormCreate(form);
    CreateShellForms(form);
    KeepRecordState(form);
}

}  // namespace

std::unique_ptr<TForm1> CreateMainForm(Host& host)
{
    auto form = std::make_unique<TForm1>(host);
    CompleteMainForm(*form);
    return form;
}

TForm1& CreateMainFormIn(std::optional<TForm1>& slot, Host& host)
{
    slot.reset();  // the old form goes first: none of its handlers outlives it
    TForm1& form = slot.emplace(host);
    CompleteMainForm(form);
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
    BindRecordChangesGuard(form);  // after the commands and the tick it asks before
    BindTypingPause(form);  // last: it wraps the commands bound above
}
