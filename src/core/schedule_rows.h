#pragma once
// One row base for the six schedule tables, shared by every writer and reader: row 1 is
// the calendar year of the issue date, whatever the Issue fields hold, also when the first
// schedule month moved from December into the next January.
#include "terms/deal_dates.h"

#include <cstdint>

// The calendar year that table row 1 stands for.
uint16_t ScheduleBaseYear(const DealDates& dates);

// The table row of a calendar year: year - ScheduleBaseYear(dates) + 1.
int ScheduleRow(const DealDates& dates, int year);
