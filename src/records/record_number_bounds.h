#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The number (from 1) of the first record line whose value lies outside the bounds its
// window field keeps to (amount, deferral, rate, term, payment day, commission), or 0. A
// text that is no number is left to the calculation, which refuses it itself.
size_t LineBeyondFieldBounds(const std::vector<std::string>& lines);
