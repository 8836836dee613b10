#pragma once
// The weekend check's moves with the working days taken from the production calendar: the
// same edges at the month's ends, so that with no exceptional day they give the weekend
// rule's days exactly.
#include "workdays/production_calendar.h"

#include <cstdint>

// A payment day (1..length) of the month starting at `firstSerial`, kept on a working day
// without leaving the month: on to the next working day, or back to the one before when
// the next is in the following month; where the month has neither, the day stays.
uint16_t WorkingDayWithinMonth(const ProductionCalendar& calendar, int64_t firstSerial,
                               uint16_t day, uint16_t length);

// The month-end rule's move: back to the working day before, or the day stays when that
// one is in the month before.
uint16_t WorkingDayBackWithinMonth(const ProductionCalendar& calendar, int64_t firstSerial,
                                   uint16_t day);
