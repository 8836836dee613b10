#pragma once
// The keys that open a date field's calendar, as in a drop-down list: F4 and Alt+Down (or
// Alt+Up). Without this the date edit takes Alt+Down as a step back of the date. Escape
// closes the calendar with the date as it was.
class QDateEdit;

void OpenCalendarByKeys(QDateEdit& edit);
