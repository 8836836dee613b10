#pragma once
// The report as the desktop's text editors read it (UTF-8, LF line ends; the report file
// itself is Windows-1251 with CR LF), kept where the desktop's programs may open it.
#include <string>
#include <string_view>

// Always the same name: each hand-over replaces the previous copy instead of piling up.
inline constexpr const char* ReadableCopyName = "Trenvik.txt";

// A fixed name in the user's cache folder; empty when the system names no cache folder.
std::string ReadableCopyPath();

// Writes `text` whole to `path` (or leaves the former copy), readable by the user alone as
// the report names a borrower; the folder is made when missing. True when written.
bool WriteReadableCopy(std::string_view text, const std::string& path);
