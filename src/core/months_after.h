#pragma once
// A date some whole calendar months after another: the same day of the month, cut to the
// last day of a shorter month (31.01 + 1 month is 28.02 or 29.02).
#include "platform/date_value.h"

// `monthEndToMonthEnd`: a start on a month's last day lands on the last day of the month
// reached (30.04 + 1 month is 31.05), as a deal issued on a month's end is repaid on one.
TDateTime MonthsAfter(TDateTime start, int months, bool monthEndToMonthEnd);
