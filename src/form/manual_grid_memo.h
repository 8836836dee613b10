#pragma once
// What the tick last learnt of the hand-entered schedule. Each fact is tied to the stamps its
// cells had then (TStringGrid::CellStamp) or to the grid's revision: while they stand, so
// does the fact, and a row nobody touched costs a few comparisons instead of a parse.
#include "platform/date_value.h"

#include <array>
#include <cstdint>
#include <vector>

struct ManualRowMemo {
    // The amount cell's text read as a number while the cell had AmountStamp.
    bool AmountRead = false;
    uint64_t AmountStamp = 0;
    long double Amount = 0;

    // The mirror last found this row as it leaves it, numbered Number and dated Date: its
    // three cells, at these stamps, took no change.
    bool Mirrored = false;
    int Number = 0;
    TDateTime Date = 0;
    std::array<uint64_t, 3> Stamps{};
};

struct ManualGridMemo {
    std::vector<ManualRowMemo> Rows;  // by grid row, 0 to 312; empty until the first look
    // The repayments of the grid at revision SumRevision, summed and rounded as the balance
    // check sums them.
    bool SumKnown = false;
    uint64_t SumRevision = 0;
    double Sum = 0;
};

// The memo of one grid row, the table made on first use.
inline ManualRowMemo& RowMemo(ManualGridMemo& memo, int row)
{
    constexpr size_t StoreRows = 313;  // as TStringGrid::StoreRows
    if (memo.Rows.empty())
        memo.Rows.resize(StoreRows);
    return memo.Rows.at(static_cast<size_t>(row));
}
