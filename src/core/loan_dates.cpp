#include "core/loan_dates.h"

void SplitDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day)
{
    const DateParts parts = DecodeDate(date);
    year = static_cast<uint16_t>(parts.Year);
    month = static_cast<uint16_t>(parts.Month);
    day = static_cast<uint16_t>(parts.Day);
}

void DecodeLoanDates(TForm1& form)
{
    CalcState& c = form.Calc;
    SplitDate(form.DateTimePicker1.Date, c.IssueYear, c.IssueMonth, c.IssueDay);
    SplitDate(form.DateTimePicker2.Date, c.ReturnYear, c.ReturnMonth, c.ReturnDay);
    SplitDate(form.DateTimePicker3.Date, c.FirstPaymentYear, c.FirstPaymentMonth,
              c.FirstPaymentDay);
}

TDateTime FirstRepaymentMonthStart(const CalcState& calc)
{
    return EncodeDate(calc.FirstPaymentYear, calc.FirstPaymentMonth, 1);
}
