#pragma once
#include <string>
#include <vector>

// A record file's lines as Windows-1251 bytes, without their line ends.
struct RecordLines {
    std::vector<std::string> Lines;
    std::string FailedStep;  // "1" open, "KK" read, "33" close; empty on success
};

// Reads the whole file at once so that checking and loading see the same bytes.
RecordLines ReadRecordLines(const std::string& path);
