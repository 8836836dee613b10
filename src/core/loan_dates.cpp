#include "core/loan_dates.h"

void SplitDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day)
{
    const DateParts parts = DecodeDate(date);
    year = static_cast<uint16_t>(parts.Year);
    month = static_cast<uint16_t>(parts.Month);
    day = static_cast<uint16_t>(parts.Day);
}

void DecodeLoanDates(CalcState& c, const DealDates& dates)
{
    SplitDate(dates.Issue, c.IssueYear, c.IssueMonth, c.IssueDay);
    SplitDate(dates.Return, c.ReturnYear, c.ReturnMonth, c.ReturnDay);
    SplitDate(dates.FirstRepayment, c.FirstPaymentYear, c.FirstPaymentMonth, c.FirstPaymentDay);
}

TDateTime FirstRepaymentMonthStart(const CalcState& calc)
{
    return EncodeDate(calc.FirstPaymentYear, calc.FirstPaymentMonth, 1);
}
