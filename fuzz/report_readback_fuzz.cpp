// Any text read back as a report: its table rows and the spreadsheet made of them. Nothing
// may crash; a text that holds no table is refused with ReportFormatError, nothing else.
#include "report/report_csv.h"
#include "report/report_table.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find('\n', start)) != std::string::npos; start = at + 1)
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    try {
        ReportCsv(ReportTableRows(lines));
    } catch (const ReportFormatError&) {
    }
    ReportTableRow row;
    for (const std::string& line : lines)
        ReadTableRow(line, row);
    return 0;
}
