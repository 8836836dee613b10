#include "core/payment_dates.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/money.h"
#include "core/schedule_walk.h"
#include "core/weekend_shift.h"
#include "options/deal_options.h"

#include <algorithm>

namespace {

// Month-end rule: a Saturday or Sunday goes to the Friday before, unless that Friday is
// in the month before (a return on Saturday the 1st or Sunday the 1st or 2nd): then the
// payment stays on the return day, as the payment-day rule leaves it.
uint16_t MonthEndWeekendMove(CalcState& c, int year, int month, uint16_t day)
{
    const int weekday =
        WeekdayNumber(c, static_cast<uint16_t>(year), static_cast<uint16_t>(month), day);
    if (weekday == SaturdayNumber && day > 1)
        return static_cast<uint16_t>(day - 1);
    if (weekday == SundayNumber && day > 2)
        return static_cast<uint16_t>(day - 2);
    return day;
}

struct DateOptions {
    bool MonthEnd, PaymentDay, InterestAtMonthEnd, Annuity, FirstInIssueMonth, WeekendCheck;
    int64_t TypedPayDay;
};

DateOptions ReadDateOptions(const TForm1& form)
{
    const DealOptions deal = ReadDealOptions(form);
    DateOptions o{};
    o.MonthEnd = deal.MonthEnd;
    o.PaymentDay = deal.PaymentDay;
    o.InterestAtMonthEnd = deal.InterestAtMonthEnd;
    o.Annuity = deal.Annuity;
    o.FirstInIssueMonth = deal.ByDays;
    o.WeekendCheck = deal.WeekendCheck;
    o.TypedPayDay = o.PaymentDay ? Round(ReadDecimal(form.Edit6.Text())) : 0;
    return o;
}

void SetPayDay(CalcState& c, const DateOptions& o, const SchedulePeriod& p)
{
    const uint16_t length = c.MonthDays[p.Month];
    if (o.MonthEnd) {
        c.PayDay = p.Last ? c.ReturnDay : length;
        if (o.WeekendCheck)
            c.PayDay = MonthEndWeekendMove(c, p.Year, p.Month, c.PayDay);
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
        c.PayDay = WeekendDayWithinMonth(c, p.Year, p.Month, c.PayDay);
    if (p.Last)
        c.PayDay = c.ReturnDay;
}

}  // namespace

void FillPaymentDates(TForm1& form)
{
    CalcState& c = form.Calc;
    const DateOptions options = ReadDateOptions(form);
    const TDateTime issueDate = form.DateTimePicker1.Date;
    ForEachScheduleMonth(form, [&](const SchedulePeriod& p) {
        FillMonthDays(c, p.Year);
        SetPayDay(c, options, p);
        TDateTime date = EncodeDate(p.Year, p.Month, c.PayDay);
        // An issue at a weekend month end: a move back would start the loan after its
        // first payment; the payment stays on the issue day instead.
        if (p.First && date < issueDate) {
            date = issueDate;
            c.PayDay = static_cast<uint16_t>(DecodeDate(issueDate).Day);
        }
        c.SchedDate[p.Row][p.Column] = date;
    });
}

void CountPeriodDays(TForm1& form)
{
    CalcState& c = form.Calc;
    const TDateTime issueDate = form.DateTimePicker1.Date;
    const TDateTime repaymentStart = FirstRepaymentMonthStart(c);
    c.RepaymentCount = 0;
    c.RepaymentDays = 0;
    TDateTime date = 0;
    ForEachPeriod(form, [&](const SchedulePeriod& p) {
        date = c.SchedDate[p.Row][p.Column];
        if (date >= repaymentStart)
            ++c.RepaymentCount;
        const TableCell before = PreviousMonthCell(p.Row, p.Column);
        const TDateTime previous = p.First ? issueDate : c.SchedDate[before.Row][before.Column];
        uint16_t& days = c.SchedDays[p.Row][p.Column];
        days = static_cast<uint16_t>(Round(date - previous));
        if (MonthNotBefore(p.Year, p.Month, c.FirstPaymentYear, c.FirstPaymentMonth))
            c.RepaymentDays += days;
    });
    SplitDate(date, c.WorkYear, c.WorkMonth, c.WorkDay);
    const long double amount = LoanAmount(form);
    c.PrincipalPerDay = c.RepaymentDays == 0 ? Round2(amount) : Round2(amount / c.RepaymentDays);
    c.PrincipalPerPayment =
        c.RepaymentCount == 0 ? Round2(amount) : Round2(amount / c.RepaymentCount);
}
