#pragma once
#include <string>
#include <vector>

// The lines of a text without their line ends: LF ends a line, a CR before it goes with
// it, and a last line without an end still counts.
std::vector<std::string> SplitLines(const std::string& text);
