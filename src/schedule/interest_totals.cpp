#include "schedule/interest_totals.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/money.h"
#include "core/schedule_rows.h"
#include "core/whole_kopecks.h"

#include <array>
#include <cstdint>

namespace {

// What one cell's interest is made of. They are all found before any of the arithmetic,
// which then runs cell after cell in a loop of its own: the cells do not wait for each
// other, and a short loop lets the processor work on several at once.
struct InterestTerms {
    double Balance, Principal;
    uint16_t YearDays;  // of the calendar year of the cell's row
    uint16_t DebtDays;  // the full debt bears interest over these
    uint16_t RestDays;  // and what the payment leaves over these, if RestOfMonth
    bool RestOfMonth;
};

// Interest per day at the annual rate over a year of YearDays days.
struct InterestRule {
    long double Rate;
    uint16_t YearDays;

    // The full debt over `days` days.
    double OnDebt(long double days, double balance) const
    {
        return Round2(Rate * (days * balance) / 100 / YearDays);
    }

    // Adds the interest on the debt left after the payment over the rest of the month.
    double PlusRestOfMonth(double interest, const InterestTerms& cell) const
    {
        const long double rest =
            Rate * ((static_cast<long double>(cell.Balance) - cell.Principal) * cell.RestDays) /
            100 / YearDays;
        return KopeckSum(rest, interest);
    }
};

double Interest(long double rate, const InterestTerms& cell)
{
    const InterestRule rule{rate, cell.YearDays};
    const double interest = rule.OnDebt(cell.DebtDays, cell.Balance);
    return cell.RestOfMonth ? rule.PlusRestOfMonth(interest, cell) : interest;
}

// The months of the table's rows one after another, with the serial of each one's first
// day, so that the date of a payment in its own month is split by a subtraction.
class TableMonth {
public:
    explicit TableMonth(uint16_t baseYear)
        : year_(baseYear),
          lengths_(MonthLengths(baseYear)),
          first_(SerialOfValidDate(baseYear, 1, 1))
    {
    }

    const std::array<uint16_t, 13>& Lengths() const { return lengths_; }

    // SplitDate of `date`, and the length of its month.
    void Split(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day,
               uint16_t& length) const
    {
        const double offset = date - static_cast<double>(first_);
        if (offset >= 0 && offset < lengths_[month_]) {
            // Whole days, as DecodeDate counts them.
            year = year_;
            month = month_;
            day = static_cast<uint16_t>(static_cast<uint16_t>(offset) + 1);
            length = lengths_[month_];
            return;
        }
        SplitDate(date, year, month, day);
        length = MonthLengths(year)[month];
    }

    void Next()
    {
        first_ += lengths_[month_];
        if (month_ < 12) {
            ++month_;
            return;
        }
        month_ = 1;
        ++year_;
        lengths_ = MonthLengths(year_);
    }

private:
    uint16_t year_;
    uint16_t month_ = 1;
    std::array<uint16_t, 13> lengths_;
    int64_t first_;
};

// Interest paid at the end of every month: the full debt up to the payment day, the rest
// after it; the first month counts from the issue date, the return month ends with the
// final payment. Sets the work date to the cell's date.
void SetMonthEndDays(CalcState& c, const TableMonth& month, TDateTime date, InterestTerms& cell)
{
    uint16_t length = 0;
    month.Split(date, c.WorkYear, c.WorkMonth, c.WorkDay, length);
    cell.RestDays = static_cast<uint16_t>(length - c.WorkDay);
    cell.RestOfMonth = true;
    if (c.WorkYear == c.IssueYear && c.WorkMonth == c.IssueMonth)
        return;
    cell.DebtDays = c.WorkDay;
    if (c.WorkYear == c.ReturnYear && c.WorkMonth == c.ReturnMonth)
        cell.RestOfMonth = false;
}

}  // namespace

void ComputeInterest(CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const long double rate = terms.Rate.Value();
    const bool monthEnd = terms.Options.InterestAtMonthEnd;
    const uint16_t base = ScheduleBaseYear(terms.Dates);
    std::array<InterestTerms, ScheduleYears * 12> cells;
    TableMonth month(base);
    for (int r = 1; r <= ScheduleYears; ++r) {
        for (int m = 1; m <= 12; ++m, month.Next()) {
            InterestTerms& cell = cells[static_cast<size_t>((r - 1) * 12 + m - 1)];
            cell = {s.Balance[r][m],
                    s.Principal[r][m],
                    static_cast<uint16_t>(month.Lengths()[2] == 29 ? 366 : 365),
                    s.Days[r][m],
                    0,
                    false};
            if (monthEnd)
                SetMonthEndDays(c, month, s.Dates[r][m], cell);
        }
    }
    for (int r = 1; r <= ScheduleYears; ++r)
        for (int m = 1; m <= 12; ++m)
            s.Interest[r][m] =
                Interest(rate, cells[static_cast<size_t>((r - 1) * 12 + m - 1)]);
    // What the last cell leaves: the month table of its date's year at the month end, else
    // of its row's year.
    c.YearDays = cells.back().YearDays;
    FillMonthDays(c, monthEnd ? c.WorkYear : static_cast<uint16_t>(base + ScheduleYears - 1));
}

namespace {

// A year's principal and interest totals and every month's payment, the chains of
// KopeckSum as the plain walk has them.
void ChainYearTotals(CalculatedSchedule& s, int r)
{
    double& principalTotal = s.Principal[r][TotalColumn];
    double& interestTotal = s.Interest[r][TotalColumn];
    for (int m = 1; m <= 12; ++m) {
        const double principal = s.Principal[r][m], interest = s.Interest[r][m];
        principalTotal = KopeckSum(principalTotal, principal);
        interestTotal = KopeckSum(interestTotal, interest);
        s.Total[r][m] = KopeckSum(principal, interest);
    }
}

// The same from the whole kopecks of the amounts, added as doubles, so that no month waits
// for the rounding of the month before. False, with nothing written, when an amount or a
// sum is not whole kopecks within WholeKopeckLimit.
bool WholeKopeckYearTotals(CalculatedSchedule& s, int r)
{
    double principalTotal = 0, interestTotal = 0;
    bool whole = WholeKopecksOf(s.Principal[r][TotalColumn], principalTotal) &&
                 WholeKopecksOf(s.Interest[r][TotalColumn], interestTotal);
    std::array<double, 13> payments{};
    for (int m = 1; m <= 12; ++m) {
        double principal = 0, interest = 0;
        // Every amount is looked at; one test of `whole` for the year, not a branch each.
        whole &= WholeKopecksOf(s.Principal[r][m], principal);
        whole &= WholeKopecksOf(s.Interest[r][m], interest);
        principalTotal += principal;
        interestTotal += interest;
        payments[static_cast<size_t>(m)] = principal + interest;
        whole &= WithinWholeKopeckLimit(principalTotal);
        whole &= WithinWholeKopeckLimit(interestTotal);
        whole &= WithinWholeKopeckLimit(payments[static_cast<size_t>(m)]);
    }
    if (!whole)
        return false;
    for (int m = 1; m <= 12; ++m)
        s.Total[r][m] = WholeKopeckValue(payments[static_cast<size_t>(m)]);
    s.Principal[r][TotalColumn] = WholeKopeckValue(principalTotal);
    s.Interest[r][TotalColumn] = WholeKopeckValue(interestTotal);
    return true;
}

}  // namespace

void ComputeYearTotals(CalculatedSchedule& s)
{
    for (int r = 1; r <= ScheduleYears; ++r) {
        uint16_t& daysTotal = s.Days[r][TotalColumn];
        for (int m = 1; m <= 12; ++m)
            daysTotal = static_cast<uint16_t>(daysTotal + s.Days[r][m]);
        if (!WholeKopeckYearTotals(s, r))
            ChainYearTotals(s, r);
        // The year's payments follow its final principal and interest totals.
        s.Total[r][TotalColumn] =
            KopeckSum(s.Principal[r][TotalColumn], s.Interest[r][TotalColumn]);
    }
}
