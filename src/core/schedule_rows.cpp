#include "core/schedule_rows.h"

uint16_t ScheduleBaseYear(const DealDates& dates)
{
    return static_cast<uint16_t>(DecodeDate(dates.Issue).Year);
}

int ScheduleRow(const DealDates& dates, int year) { return year - ScheduleBaseYear(dates) + 1; }
