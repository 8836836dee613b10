#include "workdays/calendar_text.h"

#include "platform/date_value.h"

#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view PlainWord = "plain";

std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const size_t semicolon = line.find(';');
        fields.push_back(line.substr(0, semicolon));
        if (semicolon == std::string_view::npos)
            return fields;
        line.remove_prefix(semicolon + 1);
    }
}

std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// An ISO date, 2025-05-02.
std::optional<int64_t> IsoSerial(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = Number(text.substr(0, 4));
    const auto month = Number(text.substr(5, 2));
    const auto day = Number(text.substr(8, 2));
    if (!year || !month || !day || !IsValidDate(*year, *month, *day))
        return std::nullopt;
    return SerialOfValidDate(*year, *month, *day);
}

// Each line without its end (LF or CR LF) and its number from 1, comments and blanks left out.
template <typename Visit>
void ForEachDataLine(std::string_view text, Visit visit)
{
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        visit(number, line);
    }
}

}  // namespace

CalendarText ParseCalendarText(std::string_view text)
{
    CalendarText out;
    ForEachDataLine(text, [&out](int number, std::string_view line) {
        const std::vector<std::string_view> f = SplitFields(line);
        if (f.size() == 3 && f[1] == "year") {
            if (const auto year = Number(f[0]); year && *year >= 1 && *year <= 9999) {
                out.Years[*year] = std::string(f[2]);
                return;
            }
        }
        if (f.size() == 3) {
            const auto serial = IsoSerial(f[0]);
            const auto kind = DayKindFromWord(f[1]);
            if (serial && kind) {
                out.Days.push_back({*serial, *kind, std::string(f[2])});
                return;
            }
        }
        out.BadLines.push_back(number);
    });
    return out;
}

std::vector<CalendarChange> ParseCalendarChanges(std::string_view text)
{
    std::vector<CalendarChange> out;
    ForEachDataLine(text, [&out](int, std::string_view line) {
        const std::vector<std::string_view> f = SplitFields(line);
        if (f.size() != 2 && f.size() != 3)
            return;
        const auto serial = IsoSerial(f[0]);
        if (!serial)
            return;
        std::string note(f.size() == 3 ? f[2] : std::string_view{});
        if (f[1] == PlainWord)
            out.push_back({*serial, std::nullopt, std::move(note)});
        else if (const auto kind = DayKindFromWord(f[1]))
            out.push_back({*serial, *kind, std::move(note)});
    });
    return out;
}

std::string FormatCalendarChanges(const std::vector<CalendarChange>& changes)
{
    std::string out;
    for (const CalendarChange& change : changes) {
        const DateParts d = DecodeDate(static_cast<TDateTime>(change.Serial));
        char date[16];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
        out += date;
        out += ';';
        out += change.Kind ? DayKindWord(*change.Kind) : PlainWord;
        if (!change.Note.empty())
            out += ';' + change.Note;
        out += '\n';
    }
    return out;
}
