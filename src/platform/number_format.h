#pragma once
#include <string>

// General number format: shortest decimal form with at most 15 significant digits,
// decimal comma, no thousands separator, no trailing zeros; exponent form from 1E15 on
// and below 1E-5 (written like 1E15, 1,5E-7).
std::string FormatGeneral(long double value);
