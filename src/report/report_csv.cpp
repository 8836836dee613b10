#include "report/report_csv.h"

#include <algorithm>

namespace {

constexpr const char* ByteOrderMark = "\xEF\xBB\xBF";

// The fields of a line, ';' between them and CR LF after the last.
template <typename Field>
void AppendLine(std::string& csv, Field field)
{
    for (size_t i = 0; i < ReportColumns.size(); ++i) {
        if (i > 0)
            csv += ';';
        field(csv, i);
    }
    csv += "\r\n";
}

}  // namespace

std::string ReportCsv(const std::vector<ReportTableRow>& rows)
{
    std::string csv = ByteOrderMark;
    AppendLine(csv, [](std::string& out, size_t i) { out += ReportColumns[i].Name; });
    for (const ReportTableRow& row : rows)
        AppendLine(csv, [&row](std::string& out, size_t i) {
            const std::string& field = row.*RowFields[i];
            const size_t at = out.size();
            out += field;
            if (ReportColumns[i].Decimals > 0)
                std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '.', ',');
        });
    return csv;
}
