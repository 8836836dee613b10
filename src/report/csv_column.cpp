#include "report/csv_column.h"

#include "schedule/report_fields.h"

#include <algorithm>

namespace {

constexpr std::string_view LineEnd = "\r\n";

size_t LineCount(const std::string& csv)
{
    size_t lines = 0;
    for (size_t at = 0; (at = csv.find(LineEnd, at)) != std::string::npos; at += LineEnd.size())
        ++lines;
    return lines;
}

}  // namespace

std::string WithAmountColumn(const std::string& csv, std::string_view head,
                             const std::vector<double>& amounts)
{
    if (LineCount(csv) != amounts.size() + 1)
        return csv;
    std::string out;
    out.reserve(csv.size() + head.size() + amounts.size() * 12);
    size_t start = 0;
    for (size_t line = 0; line <= amounts.size(); ++line) {
        const size_t end = csv.find(LineEnd, start);
        out.append(csv, start, end - start);
        out += ';';
        if (line == 0) {
            out += head;
        } else {
            const size_t at = out.size();
            AppendFixedField(out, amounts[line - 1], 0, 2);
            std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '.', ',');
        }
        out += LineEnd;
        start = end + LineEnd.size();
    }
    return out;
}
