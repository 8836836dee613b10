#include "report/report_lines.h"

#include "platform/cp1251_lines.h"

std::vector<std::string> ReportLines(Cp1251View fileBytes) { return Cp1251Lines(fileBytes); }

std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}
