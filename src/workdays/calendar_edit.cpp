#include "workdays/calendar_edit.h"

#include <algorithm>

namespace {

std::string OneLineNote(std::string note)
{
    std::replace_if(
        note.begin(), note.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
    return note;
}

}  // namespace

CalendarEdit::CalendarEdit(CalendarText shipped, const std::vector<CalendarChange>& changes,
                           bool presidentDaysOff)
    : shipped_(std::move(shipped)),
      presidentDaysOff_(presidentDaysOff),
      calendar_(shipped_, changes, presidentDaysOff)
{
    // A later line of the file wins, as it does in the calendar.
    for (const CalendarChange& change : changes)
        changes_[change.Serial] = change;
}

const CalendarChange* CalendarEdit::ChangeOf(int64_t serial) const
{
    const auto it = changes_.find(serial);
    return it == changes_.end() ? nullptr : &it->second;
}

void CalendarEdit::Set(int64_t serial, std::optional<DayKind> kind, const std::string& note)
{
    const std::string line = OneLineNote(note);
    if (kind == calendar_.ShippedKindOf(serial) && line.empty())
        changes_.erase(serial);
    else
        changes_[serial] = {serial, kind, line};
    Rebuild();
}

void CalendarEdit::Reset()
{
    changes_.clear();
    Rebuild();
}

void CalendarEdit::SetPresidentDaysOff(bool daysOff)
{
    presidentDaysOff_ = daysOff;
    Rebuild();
}

std::vector<CalendarChange> CalendarEdit::Changes() const
{
    std::vector<CalendarChange> out;
    out.reserve(changes_.size());
    for (const auto& entry : changes_)
        out.push_back(entry.second);
    return out;
}

void CalendarEdit::Rebuild()
{
    calendar_ = ProductionCalendar(shipped_, Changes(), presidentDaysOff_);
}
