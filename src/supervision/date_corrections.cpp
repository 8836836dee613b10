/*
 * Small date moves shared by the stages, made on the pickers with the help of the work date in
 * CalcState. The shifts return whether the date moved, and callers use that to flag dependent
 * dates or to check the term again.
 */
#include "supervision/date_corrections.h"

#include "core/work_date.h"
#include "core/working_day_shift.h"
#include "form/named_fields.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

int64_t TermDays(const TForm1& form)
{
    return Round(ReturnDatePicker(form).Date - IssueDatePicker(form).Date);
}

TDateTime IssuePlusTypedTerm(const TForm1& form)
{
    return static_cast<TDateTime>(IssueDatePicker(form).Date + ReadDecimal(TermField(form).Text()));
}

bool WorkDateIsMonthEnd(const CalcState& calc) { return calc.WorkDay == WorkMonthLength(calc); }

bool IssueDatePreStep(TForm1& form)
{
    CalcState& calc = form.Calc;
    // A calendar's Saturday may be a working day; its forward move alone keeps the edge.
    if (calc.Calendar)
        return false;
    const int length = WorkMonthLength(calc);
    const bool saturday = WorkDateIsSaturday(calc);
    const bool weekend = saturday || WorkDateIsSunday(calc);
    // In a 31-day month this takes Saturday the 29th and a Saturday or Sunday the 30th. Only the
    // picker moves; the work date keeps the earlier reading.
    if ((calc.WorkDay + 1 == length && weekend) || (calc.WorkDay + 2 == length && saturday)) {
        IssueDatePicker(form).Date += 1;
        return true;
    }
    return false;
}

bool ShiftPickerForward(CalcState& calc, TDateTimePicker& picker)
{
    const TDateTime moved = ShiftToWorkingDayForward(calc, picker.Date);
    const bool changed = moved != picker.Date;
    picker.Date = moved;
    return changed;
}

bool ShiftPickerWithinMonth(CalcState& calc, TDateTimePicker& picker)
{
    const uint16_t day = WorkingDayInMonth(calc, calc.WorkYear, calc.WorkMonth, calc.WorkDay);
    // The difference is applied to the picker, so the work date must have been read from it first:
    // day 31 with working day 29 moves it two days back.
    picker.Date += static_cast<int>(day) - static_cast<int>(calc.WorkDay);
    return day != calc.WorkDay;
}

void BackOffReturnDate(TForm1& form)
{
    // With the limit of 9150 days and a plain week, a term of 9150 ending on a Sunday becomes 9151
    // on Monday, then 9148 on the Friday before.
    if (TermDays(form) > MaxTermDays)
        ReturnDatePicker(form).Date -= 3;
}
