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

// The schedule's span as the Issue and Return fields hold it now: the first schedule
// month after the loan-terms check, the issue month once the loan dates are decoded again.
constexpr ScheduleSpan SpanOf(const CalcState& c)
{
    return {c.IssueYear, c.IssueMonth, c.ReturnYear, c.ReturnMonth};
}

// Every month of the span, from its first month to the return month. Cells outside the
// 26 x 12 of the tables are never visited.
template <typename Visit>
void ForEachScheduleMonth(const ScheduleSpan& span, const DealDates& dates, Visit&& visit)
{
    const int base = ScheduleBaseYear(dates);
    const int firstYear = std::max<int>(span.FirstYear, base);
    const int lastYear = std::min<int>(span.ReturnYear, base + ScheduleYears - 1);
    for (int y = firstYear; y <= lastYear; ++y) {
        const int firstMonth = y == span.FirstYear ? std::max<int>(span.FirstMonth, 1) : 1;
        const int lastMonth = y == span.ReturnYear ? std::min<int>(span.ReturnMonth, 12) : 12;
        for (int m = firstMonth; m <= lastMonth; ++m) {
            SchedulePeriod period;
            period.Row = y - base + 1;
            period.Column = m;
            period.Year = static_cast<uint16_t>(y);
            period.Month = static_cast<uint16_t>(m);
            period.First = y == span.FirstYear && m == span.FirstMonth;
            period.Last = y == span.ReturnYear && m == span.ReturnMonth;
            visit(period);
        }
    }
}

// The same over the span the Issue and Return fields hold now.
template <typename Visit>
void ForEachScheduleMonth(const CalcState& c, const DealDates& dates, Visit&& visit)
{
    ForEachScheduleMonth(SpanOf(c), dates, visit);
}

// The periods of the schedule: one period in cells [1][1], both first and last, for a
// single-payment deal; otherwise every month of ForEachScheduleMonth.
template <typename Visit>
void ForEachPeriod(const ScheduleSpan& span, const DealTerms& terms, Visit&& visit)
{
    if (IsSinglePaymentDeal(terms)) {
        SchedulePeriod only;
        only.Row = 1;
        only.Column = 1;
        only.Year = span.ReturnYear;
        only.Month = span.ReturnMonth;
        only.First = only.Last = true;
        visit(only);
        return;
    }
    ForEachScheduleMonth(span, terms.Dates, visit);
}

template <typename Visit>
void ForEachPeriod(const CalcState& c, const DealTerms& terms, Visit&& visit)
{
    ForEachPeriod(SpanOf(c), terms, visit);
}
