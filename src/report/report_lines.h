#pragma once
// The report file as the viewer and the exports read it back.
#include "platform/cp1251_text.h"

#include <string>
#include <vector>

// The file's bytes (Windows-1251, CR LF) as UTF-8 lines without their line ends. A lone
// LF also ends a line, so a report that passed through a Unix editor still reads.
std::vector<std::string> ReportLines(Cp1251View fileBytes);

// The lines joined with `lineEnd` after each of them.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& lineEnd);
