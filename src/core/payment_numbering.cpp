#include "core/payment_numbering.h"

#include "options/deal_options.h"

int PaymentNumberOffset(const TForm1& form)
{
    const DateParts issue = DecodeDate(form.DateTimePicker1.Date);
    const bool issuedOnMonthEnd = issue.Day == DaysInMonth(issue.Year, issue.Month);
    const DealOptions options = ReadDealOptions(form);
    const bool monthEndInterest =
        options.MonthEnd || (options.PaymentDay && options.InterestAtMonthEnd);
    return options.LastDayIssueAllowed && issuedOnMonthEnd && monthEndInterest ? 1 : 0;
}
