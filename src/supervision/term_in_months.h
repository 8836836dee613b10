#pragma once
// The term given in months: digits then the letter «м» (or m) in the term field. The field
// keeps days, the record's truth; the letter turns the digits at once into the days from
// the issue date to the date that many calendar months on, and the tick then sets the
// return date from those days as from any typed term. Done on the key rather than by the
// tick, the field never holds a text the tick would have to clean or wait for.
#include "form/t_form1.h"

#include <cstdint>

bool IsMonthsLetter(char32_t key);

// Days from `issue` to the same day `months` calendar months on, cut to a shorter month's
// end. A deal issued on a month's last day, which only the last-day option lets stand,
// keeps to month ends: 30.04 + 1 month is 31.05.
int64_t TermDaysOfMonths(TDateTime issue, int months, bool lastDayIssueAllowed);

// The term field's filter for the months letter (any other key is left alone): refuses the
// letter and writes the days in place of the months typed, or beeps when no count of
// months stands in the field. A waiting tick runs first, so that the issue date is the one
// it settles on.
void TermMonthsKey(TForm1& form, char32_t& key);
