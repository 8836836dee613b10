#pragma once
// Makes a record's check sums right for whatever its lines hold, so that fuzzed bytes get
// past the check and reach the fields, the load, the calculation and the report.
#include "platform/convert_error.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "records/record_format.h"

#include <string>
#include <vector>

inline std::vector<std::string> SplitRecordLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Index of the line the check takes for the second sum, as it finds it: right after line
// 21, or after the count of manual rows when line 21 opens the grid.
inline size_t SecondSumIndex(const std::vector<std::string>& lines)
{
    if (lines.size() <= 21 || lines[20] != "1")
        return 21;
    try {
        const auto count = Round(ReadDecimal(lines[21]));
        if (count >= 0 && count <= 312)
            return 22 + static_cast<size_t>(count);
    } catch (const EConvertError&) {
    }
    return 21;
}

inline std::string SealedRecord(const std::string& bytes)
{
    std::vector<std::string> lines = SplitRecordLines(bytes);
    if (lines.size() < 17)
        return bytes;
    lines[0] = RecordMarker;
    std::string text;
    for (size_t i = 1; i <= 15; ++i)
        text += lines[i];
    lines[16] = CheckSumText(text);
    if (lines.size() > 17) {
        const size_t last = SecondSumIndex(lines);
        lines.resize(last + 1);  // the check refuses whatever follows the closing sum
        text = lines[16];
        for (size_t i = 17; i < last; ++i)
            text += lines[i];
        lines[last] = "S" + CheckSumText(text);
    }
    std::string sealed;
    for (const std::string& line : lines)
        sealed += line + "\r\n";
    return sealed;
}
