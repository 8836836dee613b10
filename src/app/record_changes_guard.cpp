#include "app/record_changes_guard.h"

#include "records/record_changes.h"

namespace {

void AskBefore(TForm1& form, TNotifyEvent& command)
{
    command = [&form, run = std::move(command)] {
        if (SaveRecordChangesFirst(form))
            run();
    };
}

}  // namespace

void BindRecordChangesGuard(TForm1& form)
{
    AskBefore(form, form.SpeedButton1.OnClick);
    AskBefore(form, form.SpeedButton8.OnClick);
    // The initial conditions are a fresh deal with nothing to lose yet.
    form.SpeedButton13.OnClick = [&form, run = std::move(form.SpeedButton13.OnClick)] {
        if (form.Calc.FirstTickDone && !SaveRecordChangesFirst(form))
            return;
        run();
        KeepRecordState(form);
    };
    // Leaving is asked about once the exit box has said yes: the window stays if the
    // user cancels or the save fails.
    form.SpeedButton5.OnClick = [&form, run = std::move(form.SpeedButton5.OnClick)] {
        run();
        if (!form.Visible && !SaveRecordChangesFirst(form))
            form.Visible = true;
    };
    form.Timer1.OnTimer = [&form, run = std::move(form.Timer1.OnTimer)] {
        const bool unedited = !RecordChanged(form);
        run();
        // The tick's own settling is no edit, and the record stays the file it came from.
        if (unedited)
            KeepRecordState(form, form.Calc.KeptRecordPath);
    };
}
