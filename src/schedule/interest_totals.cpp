#include "schedule/interest_totals.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/money.h"
#include "core/schedule_rows.h"
#include "options/deal_options.h"

namespace {

struct InterestCell {
    double Balance, Principal;
    uint16_t Days;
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
    double PlusRestOfMonth(double interest, const InterestCell& cell, uint16_t restDays) const
    {
        const long double rest =
            Rate * ((static_cast<long double>(cell.Balance) - cell.Principal) * restDays) / 100 /
            YearDays;
        return KopeckSum(rest, interest);
    }
};

// FillMonthDays for year after year; a year the table already holds is not filled again.
class MonthDaysOfYear {
public:
    explicit MonthDaysOfYear(CalcState& c) : c_(c) {}
    void Fill(uint16_t year)
    {
        if (year == filled_)
            return;
        FillMonthDays(c_, year);
        filled_ = year;
    }

private:
    CalcState& c_;
    int filled_ = -1;
};

// Interest paid at the end of every month: the full debt up to the payment day, the rest
// after it; the first month counts from the issue date, the return month ends with the
// final payment.
double MonthEndInterest(CalcState& c, MonthDaysOfYear& monthDays, const InterestRule& rule,
                        TDateTime date, const InterestCell& cell)
{
    SplitDate(date, c.WorkYear, c.WorkMonth, c.WorkDay);
    monthDays.Fill(c.WorkYear);
    const uint16_t restDays = static_cast<uint16_t>(c.MonthDays[c.WorkMonth] - c.WorkDay);
    if (c.WorkYear == c.IssueYear && c.WorkMonth == c.IssueMonth)
        return rule.PlusRestOfMonth(rule.OnDebt(cell.Days, cell.Balance), cell, restDays);
    if (c.WorkYear == c.ReturnYear && c.WorkMonth == c.ReturnMonth)
        return rule.OnDebt(c.WorkDay, cell.Balance);
    return rule.PlusRestOfMonth(rule.OnDebt(c.WorkDay, cell.Balance), cell, restDays);
}

}  // namespace

void ComputeInterest(TForm1& form)
{
    CalcState& c = form.Calc;
    const long double rate = AnnualRate(form);
    const bool monthEnd = ReadDealOptions(form).InterestAtMonthEnd;
    const int base = ScheduleBaseYear(form);
    MonthDaysOfYear monthDays(c);
    for (int r = 1; r <= ScheduleYears; ++r) {
        for (int m = 1; m <= 12; ++m) {
            monthDays.Fill(static_cast<uint16_t>(base + r - 1));
            c.YearDays = c.MonthDays[2] == 29 ? 366 : 365;
            const InterestRule rule{rate, c.YearDays};
            const InterestCell cell{c.SchedBalance[r][m], c.SchedPrincipal[r][m],
                                    c.SchedDays[r][m]};
            c.SchedInterest[r][m] =
                monthEnd ? MonthEndInterest(c, monthDays, rule, c.SchedDate[r][m], cell)
                         : rule.OnDebt(cell.Days, cell.Balance);
        }
    }
}

void ComputeYearTotals(TForm1& form)
{
    CalcState& c = form.Calc;
    for (int r = 1; r <= ScheduleYears; ++r) {
        double& principalTotal = c.SchedPrincipal[r][TotalColumn];
        double& interestTotal = c.SchedInterest[r][TotalColumn];
        uint16_t& daysTotal = c.SchedDays[r][TotalColumn];
        for (int m = 1; m <= 12; ++m) {
            const double principal = c.SchedPrincipal[r][m], interest = c.SchedInterest[r][m];
            principalTotal = KopeckSum(principalTotal, principal);
            interestTotal = KopeckSum(interestTotal, interest);
            daysTotal = static_cast<uint16_t>(daysTotal + c.SchedDays[r][m]);
            c.SchedTotal[r][m] = KopeckSum(principal, interest);
        }
        // The year's payments follow its final principal and interest totals.
        c.SchedTotal[r][TotalColumn] = KopeckSum(principalTotal, interestTotal);
    }
}
