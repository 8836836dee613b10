#pragma once
#include <cmath>
#include <cstdint>

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int64_t Round(long double x);
// The same for a double, which an extended value holds exactly, so the result is the
// same; the processor rounds it in one instruction, not in a library call.
inline int64_t Round(double x) { return std::llrint(x); }

// The same rounding kept as an extended value: equal to Round(x) wherever that fits in
// 64 bits, and cheap enough for the thousands of roundings of one schedule (rintl follows
// the rounding mode, which the program never changes from round-to-nearest-even).
inline long double RoundExtended(long double x) { return std::rintl(x); }

// Money to kopecks: Round(x * 100) / 100, evaluated in extended precision.
inline double Round2(long double x)
{
    return static_cast<double>(RoundExtended(x * 100.0L) / 100.0L);
}
