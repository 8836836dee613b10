#include "schedule/principal_split.h"

#include "core/annuity.h"
#include "core/kopeck_tally.h"
#include "core/loan_dates.h"
#include "core/money.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "core/whole_kopecks.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

bool InterestFromIssueMonth(const DealOptions& options)
{
    return options.MonthEnd || options.InterestAtMonthEnd;
}

// Principal of a period of the even split: nothing before the first repayment month,
// else the share per payment, or the share per day times the period's days.
double EvenShare(const CalculatedSchedule& s, const DealOptions& options, const SchedulePeriod& p,
                 TDateTime repaymentStart)
{
    if (s.Dates[p.Row][p.Column] < repaymentStart)
        return 0;
    if (!options.ByDays)
        return s.PrincipalPerPayment;
    return Round2(static_cast<long double>(s.Days[p.Row][p.Column]) * s.PrincipalPerDay);
}

// The whole kopecks of an amount, in a double as the tally carries them, and the amount
// rounded to them: Round2. Found again only when the amount changes, since the even split
// repays the same share period after period.
class KopeckRounding {
public:
    void Take(double amount)
    {
        const auto bits = std::bit_cast<uint64_t>(amount);
        if (known_ && bits == bits_)
            return;
        known_ = true;
        bits_ = bits;
        const long double units = KopeckUnits(amount);
        units_ = static_cast<double>(units);
        value_ = KopeckValue(units);
    }
    double Units() const { return units_; }
    double Value() const { return value_; }

private:
    bool known_ = false;
    uint64_t bits_ = 0;
    double units_ = 0, value_ = 0;
};

// The return month takes the amount less what the earlier periods repay, rounded to whole
// roubles (not for the annuity) or to kopecks.
void CloseOnAmount(const CalcState& c, const DealTerms& terms, long double amount,
                   CalculatedSchedule& s)
{
    const DealOptions& options = terms.Options;
    const bool wholeRoubles = options.WholeRoubles && !options.Annuity;
    double wholeRoublesSum = 0;
    KopeckTally repaid;
    KopeckRounding share;
    ForEachPeriod(c, terms, [&](const SchedulePeriod& p) {
        double& principal = s.Principal[p.Row][p.Column];
        if (p.Last) {
            principal = wholeRoubles ? static_cast<double>(amount - wholeRoublesSum)
                                     : KopeckDifference(amount, repaid.Total());
        } else if (wholeRoubles) {
            principal = static_cast<double>(Round(principal));
            wholeRoublesSum =
                static_cast<double>(static_cast<long double>(wholeRoublesSum) + principal);
        } else {
            share.Take(principal);
            principal = share.Value();
            repaid.Add(share.Units(), principal);
        }
    });
}

}  // namespace

void ComputeRepayments(const CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const DealOptions& options = terms.Options;
    const long double amount = terms.Amount.Value();
    const bool annuity = options.Annuity;
    if (annuity)
        ComputeAnnuityPayment(s, amount, terms.Rate.Value());
    const bool single = IsSinglePaymentDeal(terms);
    const bool skipFirst = InterestFromIssueMonth(options);
    const TDateTime repaymentStart = FirstRepaymentMonthStart(c);
    AnnuityRows rows(s);
    ForEachPeriod(c, terms, [&](const SchedulePeriod& p) {
        if (p.First && skipFirst)
            return;
        if (!annuity)
            s.Principal[p.Row][p.Column] = EvenShare(s, options, p, repaymentStart);
        else if (!single)
            rows.Next(s, p, amount);
    });
    CloseOnAmount(c, terms, amount, s);
    if (annuity && single)
        SetSinglePaymentAnnuity(s);
}

void ReadManualSchedule(const CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const bool skipFirst = !InterestFromIssueMonth(terms.Options);
    int gridRow = 1;
    ForEachPeriod(c, terms, [&](const SchedulePeriod& p) {
        if (p.First && skipFirst)
            return;
        const FieldNumber& typed = terms.ManualAmount(gridRow);
        if (!typed.Text().empty())
            s.Principal[p.Row][p.Column] = Round2(typed.Value());
        ++gridRow;
    });
}

void RollBalances(const CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const long double amount = terms.Amount.Value();
    if (IsSinglePaymentDeal(terms)) {
        s.Balance[1][1] = Round2(amount);
        return;
    }
    const int firstRow = std::max(ScheduleRow(terms.Dates, c.IssueYear), 1);
    const int lastRow = std::min(ScheduleRow(terms.Dates, c.ReturnYear), ScheduleYears);
    // Each balance is the one before less its principal. Carried in whole kopecks, a step
    // does not wait for the division of the step before; within WholeKopeckLimit the
    // difference of whole kopecks is the rounding's very bits. The first principal that is
    // not whole kopecks, or a balance beyond the limit, hands over to the rounding itself.
    double units = 0;
    bool carrying = false;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int m = r == firstRow ? std::max<int>(c.IssueMonth, 1) : 1; m <= 12; ++m) {
            if (r == firstRow && m == c.IssueMonth) {
                const long double first = KopeckUnits(amount);
                s.Balance[r][m] = KopeckValue(first);  // Round2(amount)
                units = static_cast<double>(first);
                carrying = WithinWholeKopeckLimit(units);
                continue;
            }
            const TableCell before = PreviousMonthCell(r, m);
            const double principal = s.Principal[before.Row][before.Column];
            double principalUnits = 0;
            carrying = carrying && WholeKopecksOf(principal, principalUnits) &&
                       WithinWholeKopeckLimit(units - principalUnits);
            if (carrying) {
                units -= principalUnits;
                s.Balance[r][m] = WholeKopeckValue(units);
            } else {
                s.Balance[r][m] = KopeckDifference(s.Balance[before.Row][before.Column], principal);
            }
        }
    }
}
