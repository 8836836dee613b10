#include "records/record_lines.h"

#include <cstdio>

RecordLines ReadRecordLines(const std::string& path)
{
    RecordLines result;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        result.FailedStep = "1";
        return result;
    }
    std::string bytes;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, got);
    const bool readFailed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 && !readFailed) {
        result.FailedStep = "33";
        return result;
    }
    if (readFailed) {
        result.FailedStep = "KK";
        return result;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.Lines.push_back(std::move(line));
        start = last ? bytes.size() : end + 1;
    }
    return result;
}
