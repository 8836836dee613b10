#pragma once
// One row base for the six schedule tables, shared by every writer and reader: row 1 is
// the calendar year of the issue date in DateTimePicker1, whatever the Issue fields hold,
// also when the first schedule month moved from December into the next January.
#include "form/t_form1.h"

#include <cstdint>

// The calendar year that table row 1 stands for.
uint16_t ScheduleBaseYear(const TForm1& form);

// The table row of a calendar year: year - ScheduleBaseYear(form) + 1.
int ScheduleRow(const TForm1& form, int year);
