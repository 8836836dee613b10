#pragma once
// «Открыть во внешней программе» for a report: the desktop gets a readable copy of it.
#include "platform/host.h"

#include <string>
#include <vector>

// Writes the report's lines as the readable copy and hands that to the desktop. A copy that
// cannot be written, or a desktop without a program for it, is said in a box with its path.
void HandReportToDesktop(Host& host, const std::vector<std::string>& lines);

std::string CopyNotWrittenMessage(const std::string& path);
