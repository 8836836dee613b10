#pragma once
#include <cstdint>

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int64_t Round(long double x);
// Money to kopecks: Round(x * 100) / 100, evaluated in extended precision.
double Round2(long double x);
