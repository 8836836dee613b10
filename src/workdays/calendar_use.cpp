#include "workdays/calendar_use.h"

namespace {

std::string Ranges(const std::vector<int>& years)
{
    std::string out;
    for (size_t i = 0; i < years.size();) {
        size_t j = i;
        while (j + 1 < years.size() && years[j + 1] == years[j] + 1)
            ++j;
        if (!out.empty())
            out += ", ";
        out += std::to_string(years[i]);
        if (j > i)
            out += "-" + std::to_string(years[j]);
        i = j + 1;
    }
    return out;
}

}  // namespace

std::optional<CalendarUse> CalendarUseOf(const ProductionCalendar* calendar, bool weekendCheck,
                                         int issueYear, int returnYear)
{
    if (!calendar || !weekendCheck)
        return std::nullopt;
    CalendarUse use;
    for (const auto& entry : calendar->Years())
        use.Years.push_back(entry.first);
    for (int year = issueYear; year <= returnYear; ++year)
        if (!calendar->Covers(year))
            use.NotCovered.push_back(year);
    return use;
}

std::string CalendarNote(const CalendarUse& use)
{
    std::string note = "Применен производственный календарь на " + Ranges(use.Years) + " гг.";
    if (!use.NotCovered.empty())
        note += "; за " + Ranges(use.NotCovered) +
                " гг. его нет: праздники ст. 112 ТК РФ и выходные";
    return note;
}
