#pragma once
// The user's own changes to the production calendar as the editor makes them: a day's kind
// set over the shipped one with a note, a day put back as shipped, or every change dropped
// at once. The shipped file itself is never written.
#include "workdays/production_calendar.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CalendarEdit {
public:
    CalendarEdit(CalendarText shipped, const std::vector<CalendarChange>& changes,
                 bool presidentDaysOff = false);

    // The calendar as it stands with the changes.
    const ProductionCalendar& Calendar() const { return calendar_; }
    // The user's change of the day, if there is one.
    const CalendarChange* ChangeOf(int64_t serial) const;

    // The day becomes `kind` (none: the plain week's) with the note; a day set back to what
    // the shipped file says keeps no change. The note is kept to one line without ';'.
    void Set(int64_t serial, std::optional<DayKind> kind, const std::string& note);
    // Every day as shipped.
    void Reset();
    void SetPresidentDaysOff(bool daysOff);

    // In date order, as the changes file keeps them.
    std::vector<CalendarChange> Changes() const;
    const CalendarText& Shipped() const { return shipped_; }

private:
    void Rebuild();

    CalendarText shipped_;
    std::map<int64_t, CalendarChange> changes_;
    bool presidentDaysOff_;
    ProductionCalendar calendar_;
};
