#include "supervision/typing_pause.h"

bool UserIsTyping(TForm1& form)
{
    const TMilliseconds now = form.host.Now();
    for (const TControl* control : form.Controls())
        if (control->TypedWithin(now, TypingPause))
            return true;
    return false;
}

void FinishTyping(TForm1& form)
{
    if (!UserIsTyping(form))
        return;
    for (TControl* control : form.Controls())
        control->UserLeft();
    form.Timer1.Tick();
}

namespace {

void FinishTypingBefore(TForm1& form, TNotifyEvent& command)
{
    if (!command)
        return;
    command = [&form, run = std::move(command)] {
        FinishTyping(form);
        run();
    };
}

}  // namespace

void BindTypingPause(TForm1& form)
{
    for (TControl* control : form.Controls())
        if (TNotifyEvent* click = control->CommandClick())
            FinishTypingBefore(form, *click);
}
