#pragma once
// Decimal digits two at a time, from "00" to "99": the reports' thousands of numbers and
// dates, without a division a digit.
#include <cstdint>
#include <cstring>

inline constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "6869707172737475767778798081828384858687888990919293949596979899";

// Writes the two digits of n (< 100) at `at`.
inline void PutDigitPair(char* at, uint32_t n) { std::memcpy(at, DigitPairs + 2 * n, 2); }

// The four digits of n (< 10 000), leading zeros and all.
inline void PutFourDigits(char* at, uint32_t n)
{
    const uint32_t high = (n * 5243) >> 19;  // n / 100 below 43 699
    PutDigitPair(at, high);
    PutDigitPair(at + 2, n - high * 100);
}

// The eight digits of n (< 100 000 000), leading zeros and all.
inline void PutEightDigits(char* at, uint32_t n)
{
    PutFourDigits(at, n / 10000);
    PutFourDigits(at + 4, n % 10000);
}

// The digits of n (< 100 000 000) so that they end at `end`; returns where they begin.
// Zeros may be written in the 8 bytes before `end` ahead of the first digit.
inline char* SmallDigitsBefore(char* end, uint32_t n)
{
    if (n < 100) {
        if (n >= 10) {
            PutDigitPair(end - 2, n);
            return end - 2;
        }
        end[-1] = static_cast<char>('0' + n);
        return end - 1;
    }
    if (n < 10000) {
        PutFourDigits(end - 4, n);
        return end - (n < 1000 ? 3 : 4);
    }
    PutEightDigits(end - 8, n);
    return end - (n < 1000000 ? (n < 100000 ? 5 : 6) : (n < 10000000 ? 7 : 8));
}

// The same for n < 10^16; zeros may be written in the 16 bytes before `end`.
inline char* DigitsBefore(char* end, uint64_t n)
{
    if (n < 100000000)
        return SmallDigitsBefore(end, static_cast<uint32_t>(n));
    PutEightDigits(end - 8, static_cast<uint32_t>(n % 100000000));
    return SmallDigitsBefore(end - 8, static_cast<uint32_t>(n / 100000000));
}
