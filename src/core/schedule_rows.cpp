#include "core/schedule_rows.h"

uint16_t ScheduleBaseYear(const TForm1& form)
{
    return static_cast<uint16_t>(DecodeDate(form.DateTimePicker1.Date).Year);
}

int ScheduleRow(const TForm1& form, int year) { return year - ScheduleBaseYear(form) + 1; }
