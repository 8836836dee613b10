#pragma once
// The shape of the six schedule tables of CalcState.
#include <array>
#include <cstddef>

// An array indexed by the int rows and months the calculation counts in, so that no
// index changes its sign on the way into std::array's unsigned one.
template <typename T, std::size_t N>
struct IntIndexedArray : std::array<T, N> {
    constexpr T& operator[](int i)
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
    constexpr const T& operator[](int i) const
    {
        return std::array<T, N>::operator[](static_cast<std::size_t>(i));
    }
};

// Rows 1..26 (years from IssueYear on), columns 1..13 (months, then the year total);
// index 0 of either is unused.
template <typename T>
using ScheduleTable = IntIndexedArray<IntIndexedArray<T, 14>, 27>;

constexpr int ScheduleYears = 26;
constexpr int TotalColumn = 13;
