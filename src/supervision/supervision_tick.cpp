#include "supervision/supervision_tick.h"

void Timer1Timer(TForm1& form)
{
    // The stages of the tick are still to come; until then it only keeps its guard.
    if (!form.Calc.EventsEnabled)
        return;
}
