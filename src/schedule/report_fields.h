#pragma once
#include "schedule/report_columns.h"

#include <cstdint>
#include <string>
#include <string_view>

// A number right-aligned in a field of `width`, with `decimals` decimals and a point
// whatever the locale, rounded to the nearest (halves to even) on its exact value; a
// number wider than its field is written whole, and one that rounds to zero has no minus.
std::string FixedField(long double value, int width, int decimals);
void AppendFixedField(std::string& out, long double value, int width, int decimals);
// The same for a double, without an extended copy of it on the way: the report's cells.
void AppendFixedField(std::string& out, double value, int width, int decimals);
// The same for a whole number, no decimals: row numbers and days.
void AppendWholeField(std::string& out, int64_t value, int width);

// The same fields written so that they end at `end`, for lines put together from the
// right; each returns where its field begins. The FieldRoom bytes before `end` must be
// writable (any of them may be overwritten) and `width` at most FieldWidthLimit.
inline constexpr int FieldRoom = 128;
inline constexpr int FieldWidthLimit = 64;
char* PutFixedFieldBefore(char* end, long double value, int width, int decimals);
char* PutFixedFieldBefore(char* end, double value, int width, int decimals);
char* PutWholeFieldBefore(char* end, int64_t value, int width);

// A rule of underscores as wide as the report's table.
inline constexpr auto ReportRuleWidth = static_cast<size_t>(ReportTableWidth);
std::string ReportRule();
// The rule as the report file holds it, with its line end.
std::string_view ReportRuleLine();
