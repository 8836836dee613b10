#pragma once
// Digits two at a time, from "00" to "99": the reports' thousands of numbers and dates.
#include <cstring>

inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// Writes the two digits of n (< 100) at `at`.
inline void PutDigitPair(char* at, unsigned n) { std::memcpy(at, DigitPairs + 2 * n, 2); }
