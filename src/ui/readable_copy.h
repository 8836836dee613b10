#pragma once
// The report as the desktop's text editors read it: UTF-8 with LF line ends, where the
// report file itself is Windows-1251 with CR LF.
#include "platform/cp1251_text.h"

#include <string>

// Always the same name: each hand-over replaces the previous copy instead of piling up.
inline constexpr const char* ReadableCopyName = "Trenvik.txt";

// Where the copy goes: a fixed name in the user's cache folder (empty when the system
// names no cache folder).
std::string ReadableCopyPath();

// Writes the copy whole (or leaves the former one) to ReadableCopyPath(), only the user may
// read it: the report names a borrower. True when it was written.
bool WriteReadableCopy(Cp1251View report, const std::string& path);
