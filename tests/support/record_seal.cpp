#include "support/record_seal.h"

std::vector<std::string> LinesOf(const std::vector<RecordLine>& record)
{
    std::vector<std::string> lines;
    for (const RecordLine& line : record)
        lines.push_back(line.Bytes.value().Bytes());
    return lines;
}

std::string RecordFileBytes(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

void Reseal(std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 1; i <= 15; ++i)
        text += lines[i];
    lines[16] = CheckSumText(text);
    text = lines[16];
    for (size_t i = 17; i + 1 < lines.size(); ++i)
        text += lines[i];
    lines.back() = "S" + CheckSumText(text);
}
