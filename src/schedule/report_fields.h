#pragma once
#include <string>

// A number right-aligned in a field of `width`, with `decimals` decimals and a point
// whatever the locale; a number wider than its field is written whole.
std::string FixedField(long double value, int width, int decimals);

// A rule of underscores as wide as the report's table.
std::string ReportRule();
