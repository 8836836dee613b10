#pragma once
// A power with a whole exponent, as a double, where the library's extended pow is slow
// (hundreds of nanoseconds, in every new spread of an annuity).
#include <cstdint>

// static_cast<double>(std::pow(x, (long double)n)) to the bit, for x > 0. Squaring and
// multiplying gives x^n within (n + 2 log2 n) extended roundings of 2^-64, and pow is
// within a few; where the double nearest is the same at both ends of twice that room,
// it is the double nearest pow's result too. Otherwise pow decides.
double WholePowerAsDouble(long double x, uint32_t n);
