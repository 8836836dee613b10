#pragma once
#include <cstdint>
#include <string>

// A number right-aligned in a field of `width`, with `decimals` decimals and a point
// whatever the locale, rounded to the nearest (halves to even) on its exact value; a
// number wider than its field is written whole, and one that rounds to zero has no minus.
std::string FixedField(long double value, int width, int decimals);
void AppendFixedField(std::string& out, long double value, int width, int decimals);
// The same for a double, without an extended copy of it on the way: the report's cells.
void AppendFixedField(std::string& out, double value, int width, int decimals);
// The same for a whole number, no decimals: row numbers and days.
void AppendWholeField(std::string& out, int64_t value, int width);

// A rule of underscores as wide as the report's table.
std::string ReportRule();
