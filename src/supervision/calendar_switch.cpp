#include "supervision/calendar_switch.h"

#include "options/deal_options.h"

void SwitchCalendar(TForm1& form, std::shared_ptr<const ProductionCalendar> calendar)
{
    CalcState& calc = form.Calc;
    const bool eitherOn = calc.Calendar || calendar;
    calc.Calendar = std::move(calendar);
    // Without the weekend check no date moves, whichever days are working.
    if (eitherOn && ReadDealOptions(form).WeekendCheck)
        calc.IssueDateChanged = 1;
}
