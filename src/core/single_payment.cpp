#include "core/single_payment.h"

#include "core/money.h"

namespace {

bool IsNextMonth(const DateParts& from, const DateParts& to)
{
    return from.Month == 12 ? to.Month == 1 && to.Year == from.Year + 1
                            : to.Month == from.Month + 1 && to.Year == from.Year;
}

bool SameMonth(const DateParts& a, const DateParts& b)
{
    return a.Year == b.Year && a.Month == b.Month;
}

}  // namespace

bool IsSinglePaymentDeal(const DealDates& dates, const DealOptions& options)
{
    const DateParts issue = DecodeDate(dates.Issue);
    const DateParts ret = DecodeDate(dates.Return);
    if (SameMonth(issue, ret))
        return true;
    // Without the annuity a return in the next month is two periods, whatever the
    // interest options say.
    if (!options.Annuity || options.ByDays)
        return false;
    return IsNextMonth(issue, ret) || SameMonth(ret, DecodeDate(dates.FirstRepayment));
}

void RequireSinglePaymentFigures(const DealTerms& terms)
{
    (void)terms.Amount.Value();
    (void)terms.Rate.Value();
    (void)terms.TermDays.Value();
}

TDateTime SinglePaymentDate(const CalcState& c)
{
    return EncodeDate(c.ReturnYear, c.ReturnMonth, c.ReturnDay);
}

void BuildSinglePaymentSchedule(CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const long double amount = terms.Amount.Value();
    const long double rate = terms.Rate.Value();
    const long double term = terms.TermDays.Value();

    c.YearDays = IsLeapYear(c.IssueYear) ? 366 : 365;
    s.Dates[1][1] = SinglePaymentDate(c);
    s.Balance[1][1] = Round2(amount);
    s.Principal[1][1] = Round2(amount);
    const long double dailyInterest = rate * s.Principal[1][1] / 100 / c.YearDays;
    s.Interest[1][1] = Round2(term * dailyInterest);
    s.Total[1][1] = KopeckSum(s.Principal[1][1], s.Interest[1][1]);
    s.Days[1][1] = static_cast<uint16_t>(Round(term));
    s.PrincipalPerPayment = Round2(amount);
    s.RepaymentDays = s.Days[1][1];
}
