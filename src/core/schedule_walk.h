#pragma once
// The walk over the periods of a schedule, in calendar order, that every schedule routine
// shares, and the cell of the month before a period.
#include "core/schedule_rows.h"
#include "core/single_payment.h"

#include <algorithm>

struct SchedulePeriod {
    int Row = 0;                   // table row, by the one row base
    int Column = 0;                // table column: the month, or 1 for the single payment
    uint16_t Year = 0, Month = 0;  // calendar month of the period
    bool First = false;            // the first schedule month (Issue fields)
    bool Last = false;             // the return month
};

struct TableCell {
    int Row = 0, Column = 0;
};

// The cell of the month before (row, column): December of the row before for January.
constexpr TableCell PreviousMonthCell(int row, int column)
{
    return column == 1 ? TableCell{row - 1, 12} : TableCell{row, column - 1};
}

// Every month from the first schedule month, as the Issue fields hold it, to the return
// month. Cells outside the 26 x 12 of the tables are never visited.
template <typename Visit>
void ForEachScheduleMonth(const CalcState& c, const DealDates& dates, Visit&& visit)
{
    const int base = ScheduleBaseYear(dates);
    const int firstYear = std::max<int>(c.IssueYear, base);
    const int lastYear = std::min<int>(c.ReturnYear, base + ScheduleYears - 1);
    for (int y = firstYear; y <= lastYear; ++y) {
        const int firstMonth = y == c.IssueYear ? std::max<int>(c.IssueMonth, 1) : 1;
        const int lastMonth = y == c.ReturnYear ? std::min<int>(c.ReturnMonth, 12) : 12;
        for (int m = firstMonth; m <= lastMonth; ++m) {
            SchedulePeriod period;
            period.Row = y - base + 1;
            period.Column = m;
            period.Year = static_cast<uint16_t>(y);
            period.Month = static_cast<uint16_t>(m);
            period.First = y == c.IssueYear && m == c.IssueMonth;
            period.Last = y == c.ReturnYear && m == c.ReturnMonth;
            visit(period);
        }
    }
}

// The periods of the schedule: one period in cells [1][1], both first and last, for a
// single-payment deal; otherwise every month of ForEachScheduleMonth.
template <typename Visit>
void ForEachPeriod(const CalcState& c, const DealTerms& terms, Visit&& visit)
{
    if (IsSinglePaymentDeal(terms)) {
        SchedulePeriod only;
        only.Row = 1;
        only.Column = 1;
        only.Year = c.ReturnYear;
        only.Month = c.ReturnMonth;
        only.First = only.Last = true;
        visit(only);
        return;
    }
    ForEachScheduleMonth(c, terms.Dates, visit);
}
