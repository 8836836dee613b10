#include "workdays/calendar_files.h"

#include "platform/atomic_file.h"
#include "platform/file_read.h"

#include <filesystem>

namespace {

constexpr std::string_view CalendarKey = "calendar=";
constexpr std::string_view PresidentKey = "president_days_off=";

// The value after `key` on a line of its own, if there is one.
std::optional<bool> SwitchValue(std::string_view text, std::string_view key)
{
    std::optional<bool> value;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with(key)) {
            const std::string_view word = line.substr(key.size());
            if (word == "on" || word == "off")
                value = word == "on";
        }
    }
    return value;
}

const char* Word(bool on) { return on ? "on" : "off"; }

}  // namespace

CalendarSettings ParseCalendarSettings(std::string_view text)
{
    CalendarSettings settings;
    settings.On = SwitchValue(text, CalendarKey).value_or(false);
    settings.PresidentDaysOff = SwitchValue(text, PresidentKey).value_or(false);
    return settings;
}

std::string FormatCalendarSettings(const CalendarSettings& settings)
{
    return std::string(CalendarKey) + Word(settings.On) + "\n" + std::string(PresidentKey) +
           Word(settings.PresidentDaysOff) + "\n";
}

std::shared_ptr<const ProductionCalendar> LoadProductionCalendar(const std::string& shippedPath,
                                                                 const std::string& changesPath,
                                                                 bool presidentDaysOff)
{
    const CalendarText shipped = ParseCalendarText(ReadWholeFile(shippedPath));
    if (shipped.Years.empty())
        return nullptr;
    return std::make_shared<const ProductionCalendar>(
        shipped, ParseCalendarChanges(ReadWholeFile(changesPath)), presidentDaysOff);
}

std::shared_ptr<const ProductionCalendar> LoadProductionCalendar(const DataFolders& folders,
                                                                 bool presidentDaysOff)
{
    return LoadProductionCalendar(folders.Documents + ShippedCalendarName,
                                  folders.Report + CalendarChangesName, presidentDaysOff);
}

CalendarSettings ReadCalendarSettings(const DataFolders& folders)
{
    return ParseCalendarSettings(ReadWholeFile(folders.Report + CalendarSettingsName));
}

std::shared_ptr<const ProductionCalendar> CalendarOfSettings(const DataFolders& folders)
{
    const CalendarSettings settings = ReadCalendarSettings(folders);
    return settings.On ? LoadProductionCalendar(folders, settings.PresidentDaysOff) : nullptr;
}

CalendarEdit LoadCalendarEdit(const DataFolders& folders, const CalendarSettings& settings)
{
    return CalendarEdit(ParseCalendarText(ReadWholeFile(folders.Documents + ShippedCalendarName)),
                        ParseCalendarChanges(ReadWholeFile(folders.Report + CalendarChangesName)),
                        settings.PresidentDaysOff);
}

namespace {

// An installed copy's data folder may not exist before its first report.
bool WriteIntoReportFolder(const DataFolders& folders, const char* name, const std::string& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(folders.Report, error);
    return WriteFileAtomically(folders.Report + name, bytes);
}

}  // namespace

bool SaveCalendarChanges(const DataFolders& folders, const std::vector<CalendarChange>& changes)
{
    return WriteIntoReportFolder(folders, CalendarChangesName, FormatCalendarChanges(changes));
}

bool SaveCalendarSettings(const DataFolders& folders, const CalendarSettings& settings)
{
    return WriteIntoReportFolder(folders, CalendarSettingsName, FormatCalendarSettings(settings));
}
