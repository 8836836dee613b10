#pragma once
// The production calendar's files: the shipped one beside the examples document, and in
// the folder of the report the user's own changes and the switch.
#include "platform/data_folders.h"
#include "workdays/calendar_edit.h"
#include "workdays/production_calendar.h"

#include <memory>
#include <string>
#include <string_view>

inline constexpr const char* ShippedCalendarName = "production_calendar.txt";
inline constexpr const char* CalendarChangesName = "calendar_changes.txt";
inline constexpr const char* CalendarSettingsName = "calendar.conf";

// The calendar is a setting of the program, never of a deal's record: off until the user
// turns it on.
struct CalendarSettings {
    bool On = false;
    bool PresidentDaysOff = false;
    bool operator==(const CalendarSettings&) const = default;
};

// "calendar=on" and "president_days_off=on" lines; anything else leaves the default.
CalendarSettings ParseCalendarSettings(std::string_view text);
std::string FormatCalendarSettings(const CalendarSettings& settings);

// The shipped calendar with the user's changes; null when the shipped file cannot be read
// or covers no year.
std::shared_ptr<const ProductionCalendar> LoadProductionCalendar(const std::string& shippedPath,
                                                                 const std::string& changesPath,
                                                                 bool presidentDaysOff);

// The same from a program's folders: the shipped file beside the examples document, the
// changes in the report's folder.
std::shared_ptr<const ProductionCalendar> LoadProductionCalendar(const DataFolders& folders,
                                                                 bool presidentDaysOff);
// The switch as the report's folder keeps it; off when there is none.
CalendarSettings ReadCalendarSettings(const DataFolders& folders);
// The calendar the settings ask for: null while they leave it off.
std::shared_ptr<const ProductionCalendar> CalendarOfSettings(const DataFolders& folders);

// The editor's start: the shipped file (no year when it cannot be read) and the user's
// changes, by the settings' treatment of the President's days.
CalendarEdit LoadCalendarEdit(const DataFolders& folders, const CalendarSettings& settings);
// Each written whole or not at all into the report's folder; false when that failed and the
// file keeps what it held.
bool SaveCalendarChanges(const DataFolders& folders, const std::vector<CalendarChange>& changes);
bool SaveCalendarSettings(const DataFolders& folders, const CalendarSettings& settings);
