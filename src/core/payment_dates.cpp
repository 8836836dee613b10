#include "core/payment_dates.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/money.h"
#include "core/schedule_walk.h"
#include "core/weekend_shift.h"
#include "workdays/working_day_move.h"

#include <algorithm>
#include <optional>

namespace {

// The month being filled: the serial of its first day and its length, so that a day's
// date and weekday are sums, not calendar conversions. A day the month lacks (a payment
// day of 0) takes the general routines, which answer it as they always have.
class WalkMonth {
public:
    // `first` is the serial of the month's first day when the walk knows it already.
    WalkMonth(const CalcState& c, uint16_t year, uint16_t month, std::optional<int64_t> first)
        : year_(year),
          month_(month),
          length_(InCalendar(year, month) ? c.MonthDays[month] : 0),
          firstSerial_(length_ == 0 ? 0
                       : first      ? *first
                                    : SerialOfValidDate(year, month, 1))
    {
    }

    // The serial of the first day of the month after this one, if this one has days.
    std::optional<int64_t> FollowingFirst() const
    {
        return length_ != 0 ? std::optional<int64_t>(firstSerial_ + length_) : std::nullopt;
    }

    int Weekday(CalcState& c, uint16_t day) const
    {
        return Has(day) ? WeekdayOfSerial(firstSerial_ + day - 1)
                        : WeekdayNumber(c, year_, month_, day);
    }

    // Whether `day` is one of the month's days, and the serial of its first day.
    bool Has(uint16_t day) const { return day >= 1 && day <= length_; }
    int64_t FirstSerial() const { return firstSerial_; }

    TDateTime Date(uint16_t day) const
    {
        return Has(day) ? static_cast<TDateTime>(firstSerial_ + day - 1)
                        : EncodeDate(year_, month_, day);
    }

private:
    static bool InCalendar(uint16_t year, uint16_t month)
    {
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12;
    }
    uint16_t year_, month_, length_;
    int64_t firstSerial_;
};

// Month-end rule: a Saturday or Sunday goes to the Friday before, unless that Friday is
// in the month before (a return on Saturday the 1st or Sunday the 1st or 2nd): then the
// payment stays on the return day, as the payment-day rule leaves it.
uint16_t MonthEndWeekendMove(CalcState& c, const WalkMonth& month, uint16_t day)
{
    const int weekday = month.Weekday(c, day);
    if (weekday == SaturdayNumber && day > 1)
        return static_cast<uint16_t>(day - 1);
    if (weekday == SundayNumber && day > 2)
        return static_cast<uint16_t>(day - 2);
    return day;
}

struct DateOptions {
    bool MonthEnd, PaymentDay, InterestAtMonthEnd, Annuity, FirstInIssueMonth, WeekendCheck;
    int64_t TypedPayDay;
    const ProductionCalendar* Calendar;  // null: the weekend check keeps the plain week
};

uint16_t MonthEndMove(CalcState& c, const DateOptions& o, const WalkMonth& month, uint16_t day)
{
    if (o.Calendar && month.Has(day))
        return WorkingDayBackWithinMonth(*o.Calendar, month.FirstSerial(), day);
    return MonthEndWeekendMove(c, month, day);
}

uint16_t PaymentDayMove(CalcState& c, const DateOptions& o, const WalkMonth& month, uint16_t day,
                        uint16_t length)
{
    if (o.Calendar && month.Has(day))
        return WorkingDayWithinMonth(*o.Calendar, month.FirstSerial(), day, length);
    return WeekendDayWithinMonth(month.Weekday(c, day), day, length);
}

DateOptions ReadDateOptions(const DealTerms& terms)
{
    const DealOptions& deal = terms.Options;
    DateOptions o{};
    o.MonthEnd = deal.MonthEnd;
    o.PaymentDay = deal.PaymentDay;
    o.InterestAtMonthEnd = deal.InterestAtMonthEnd;
    o.Annuity = deal.Annuity;
    o.FirstInIssueMonth = deal.ByDays;
    o.WeekendCheck = deal.WeekendCheck;
    o.TypedPayDay = o.PaymentDay ? Round(terms.PaymentDay.Value()) : 0;
    o.Calendar = terms.Calendar;
    return o;
}

void SetPayDay(CalcState& c, const DateOptions& o, const SchedulePeriod& p, const WalkMonth& month)
{
    const uint16_t length = c.MonthDays[p.Month];
    if (o.MonthEnd) {
        c.PayDay = p.Last ? c.ReturnDay : length;
        if (o.WeekendCheck)
            c.PayDay = MonthEndMove(c, o, month, c.PayDay);
    }
    if (!o.PaymentDay)
        return;
    c.PayDay = static_cast<uint16_t>(std::min<int64_t>(o.TypedPayDay, length));
    if (p.First) {
        if (o.InterestAtMonthEnd && c.IssueDay >= c.PayDay)
            c.PayDay = length;
        if (o.Annuity && !o.FirstInIssueMonth)
            c.PayDay = std::min(c.FirstPaymentDay, length);
        if (o.Annuity && o.FirstInIssueMonth && c.IssueDay >= c.PayDay)
            c.PayDay = length;
    }
    if (o.WeekendCheck)
        c.PayDay = PaymentDayMove(c, o, month, c.PayDay, length);
    if (p.Last)
        c.PayDay = c.ReturnDay;
}

}  // namespace

void FillPaymentDates(CalcState& c, const DealTerms& terms)
{
    const DateOptions options = ReadDateOptions(terms);
    const TDateTime issueDate = terms.Dates.Issue;
    int filledYear = -1;           // MonthDays changes with the year, not with every month
    std::optional<int64_t> first;  // of the month after the one walked last: months follow
    ForEachScheduleMonth(c, terms.Dates, [&](const SchedulePeriod& p) {
        if (p.Year != filledYear) {
            FillMonthDays(c, p.Year);
            filledYear = p.Year;
        }
        const WalkMonth month(c, p.Year, p.Month, first);
        first = month.FollowingFirst();
        SetPayDay(c, options, p, month);
        TDateTime date = month.Date(c.PayDay);
        // An issue at a weekend month end: a move back would start the loan after its
        // first payment; the payment stays on the issue day instead.
        if (p.First && date < issueDate) {
            date = issueDate;
            c.PayDay = static_cast<uint16_t>(DecodeDate(issueDate).Day);
        }
        c.SchedDate[p.Row][p.Column] = date;
    });
}

void CountPeriodDays(CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    const TDateTime issueDate = terms.Dates.Issue;
    const TDateTime repaymentStart = FirstRepaymentMonthStart(c);
    s.RepaymentCount = 0;
    s.RepaymentDays = 0;
    TDateTime date = 0;
    ForEachPeriod(c, terms, [&](const SchedulePeriod& p) {
        date = s.Dates[p.Row][p.Column];
        if (date >= repaymentStart)
            ++s.RepaymentCount;
        const TableCell before = PreviousMonthCell(p.Row, p.Column);
        const TDateTime previous = p.First ? issueDate : s.Dates[before.Row][before.Column];
        uint16_t& days = s.Days[p.Row][p.Column];
        days = static_cast<uint16_t>(Round(date - previous));
        if (MonthNotBefore(p.Year, p.Month, c.FirstPaymentYear, c.FirstPaymentMonth))
            s.RepaymentDays += days;
    });
    SplitDate(date, c.WorkYear, c.WorkMonth, c.WorkDay);
    const long double amount = terms.Amount.Value();
    s.PrincipalPerDay = s.RepaymentDays == 0 ? Round2(amount) : Round2(amount / s.RepaymentDays);
    s.PrincipalPerPayment =
        s.RepaymentCount == 0 ? Round2(amount) : Round2(amount / s.RepaymentCount);
}

void StartSchedule(CalcState& c, const DealTerms& terms, CalculatedSchedule& s)
{
    s.Dates = c.SchedDate;
    if (IsSinglePaymentDeal(terms))
        BuildSinglePaymentSchedule(c, terms, s);
    CountPeriodDays(c, terms, s);
}
