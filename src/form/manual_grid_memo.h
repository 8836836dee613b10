#pragma once
// What the tick last learnt of the hand-entered schedule, kept in one place.
//
// The tick's mirror of the grid and the balance check after it are together one pure step:
// from the grid's cells, the payment dates, the pickers' dates, the option boxes, whether a
// borrower is named and the amount's text, they make the cells' edits, the repaid sum and
// the ready sign. The memo keeps that step's last outcome whole, for a tick on the same
// input, and inside the step what each row and the sum came to, for a tick after a few
// cells changed. Every fact is tied to the stamps its cells had then
// (TStringGrid::CellStamp) or to the grid's revision: while they stand, so does the fact.
// A memo made anew knows nothing.
#include "form/schedule_table.h"
#include "platform/controls.h"
#include "platform/date_value.h"
#include "platform/number_reading.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The whole input of the step.
struct ManualStepInput {
    uint64_t CellRevision = 0;
    ScheduleTable<TDateTime> PaymentDates{};
    std::array<TDateTime, 3> PickerDates{};  // issue, return, first repayment
    uint8_t Boxes = 0;                       // the eight option boxes, one bit each
    bool Named = false;
    std::string Amount;

    bool operator==(const ManualStepInput&) const = default;
};

// What the step leaves besides its edits: the repaid sum after the mirror and after the
// balance check (with no borrower the check does not run), and the ready sign.
struct ManualStepOutcome {
    double SumAfterMirror = 0;
    double SumAfterBalanceCheck = 0;
    bool Ready = false;
};

class ManualGridMemo {
public:
    // The outcome of the last step on exactly this input, kept only when that step edited
    // no cell: running it again would do the same.
    std::optional<ManualStepOutcome> Outcome(const ManualStepInput& input) const
    {
        if (step_ && step_->Input == input)
            return step_->Outcome;
        return std::nullopt;
    }
    void KeepOutcome(ManualStepInput input, const ManualStepOutcome& outcome)
    {
        step_ = Step{std::move(input), outcome};
    }
    void ForgetOutcome() { step_.reset(); }
    bool KnowsOutcome() const { return step_.has_value(); }

    // The number in a row's amount cell, parsed again only when the cell took another text.
    // Throws EConvertError for a cell that is no number.
    long double Amount(const TStringGrid& grid, int row)
    {
        Row& r = At(row);
        const uint64_t stamp = grid.CellStamp(AmountColumn, row);
        if (!r.AmountRead || r.AmountStamp != stamp) {
            r.Amount = ReadDecimal(grid.Cell(AmountColumn, row));
            r.AmountStamp = stamp;
            r.AmountRead = true;
        }
        return r.Amount;
    }

    // Whether the mirror last left this row numbered `number` and dated `date` and none of
    // its cells took a text since: mirroring it again would change nothing.
    bool RowStands(const TStringGrid& grid, int row, int number, TDateTime date)
    {
        const Row& r = At(row);
        return r.Mirrored && r.Number == number && r.Date == date &&
               r.Stamps == RowStamps(grid, row);
    }
    // The mirror is about to write the row: what it knew of it holds no more.
    void RowRewritten(int row) { At(row).Mirrored = false; }
    // The mirror left the row numbered and dated so without changing any of its cells.
    void RowStood(const TStringGrid& grid, int row, int number, TDateTime date)
    {
        Row& r = At(row);
        r.Mirrored = true;
        r.Number = number;
        r.Date = date;
        r.Stamps = RowStamps(grid, row);
    }
    // How many rows stand as the mirror last left them.
    int StandingRows() const
    {
        int standing = 0;
        for (const Row& r : rows_)
            standing += r.Mirrored;
        return standing;
    }

    // The grid's repayments, summed and rounded as the balance check sums them, when they
    // were summed at the grid's present revision.
    std::optional<double> Sum(const TStringGrid& grid) const
    {
        if (sum_ && sumRevision_ == grid.CellRevision())
            return sum_;
        return std::nullopt;
    }
    void KeepSum(const TStringGrid& grid, double sum)
    {
        sum_ = sum;
        sumRevision_ = grid.CellRevision();
    }

private:
    static constexpr int NumberColumn = 0, DateColumn = 1, AmountColumn = 2;

    struct Step {
        ManualStepInput Input;
        ManualStepOutcome Outcome;
    };
    struct Row {
        bool AmountRead = false;  // the amount cell read as Amount at AmountStamp
        uint64_t AmountStamp = 0;
        long double Amount = 0;

        bool Mirrored = false;  // the row as RowStood left it
        int Number = 0;
        TDateTime Date = 0;
        std::array<uint64_t, 3> Stamps{};
    };

    static std::array<uint64_t, 3> RowStamps(const TStringGrid& grid, int row)
    {
        return {grid.CellStamp(NumberColumn, row), grid.CellStamp(DateColumn, row),
                grid.CellStamp(AmountColumn, row)};
    }
    // The row's memo, the table made on first use.
    Row& At(int row)
    {
        if (rows_.empty())
            rows_.resize(TStringGrid::StoreRows);
        return rows_.at(static_cast<size_t>(row));
    }

    std::optional<Step> step_;
    std::vector<Row> rows_;  // by grid row; empty until the first look
    std::optional<double> sum_;
    uint64_t sumRevision_ = 0;
};
