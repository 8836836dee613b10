#include "supervision/supervision_tick.h"

#include "core/initial_conditions.h"

void Timer1Timer(TForm1& form)
{
    CalcState& calc = form.Calc;
    if (!calc.EventsEnabled)
        return;
    calc.EventsEnabled = 0;
    // The first tick only lays down the initial conditions; supervision starts with the second.
    if (!calc.FirstTickDone) {
        form.SpeedButton13.Click();
        calc.FirstTickDone = 1;
        calc.EventsEnabled = 1;
        return;
    }
    // The supervision stages are still to come.
    calc.EventsEnabled = 1;
}
