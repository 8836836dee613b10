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

void BuildSinglePaymentSchedule(CalcState& c, const DealTerms& terms)
{
    const long double amount = terms.Amount.Value();
    const long double rate = terms.Rate.Value();
    const long double term = terms.TermDays.Value();

    c.YearDays = IsLeapYear(c.IssueYear) ? 366 : 365;
    c.SchedDate[1][1] = EncodeDate(c.ReturnYear, c.ReturnMonth, c.ReturnDay);
    c.SchedBalance[1][1] = Round2(amount);
    c.SchedPrincipal[1][1] = Round2(amount);
    const long double dailyInterest = rate * c.SchedPrincipal[1][1] / 100 / c.YearDays;
    c.SchedInterest[1][1] = Round2(term * dailyInterest);
    c.SchedTotal[1][1] = KopeckSum(c.SchedPrincipal[1][1], c.SchedInterest[1][1]);
    c.SchedDays[1][1] = static_cast<uint16_t>(Round(term));
    c.PrincipalPerPayment = Round2(amount);
    c.RepaymentDays = c.SchedDays[1][1];
}
