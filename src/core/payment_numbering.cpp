#include "core/payment_numbering.h"

int PaymentNumberOffset(const DealTerms& terms)
{
    const DateParts issue = DecodeDate(terms.Dates.Issue);
    const bool issuedOnMonthEnd = issue.Day == DaysInMonth(issue.Year, issue.Month);
    const DealOptions& options = terms.Options;
    const bool monthEndInterest =
        options.MonthEnd || (options.PaymentDay && options.InterestAtMonthEnd);
    return options.LastDayIssueAllowed && issuedOnMonthEnd && monthEndInterest ? 1 : 0;
}
