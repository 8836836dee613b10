#pragma once
// What the calculated deal costs the borrower, from the finished calculation: the totals
// of the report's table, the commission, the overpayment and the full cost of credit.
#include "cost/charges_summary.h"
#include "form/t_form1.h"
#include "schedule/report_rows.h"
#include "workdays/calendar_use.h"

#include <optional>
#include <string>
#include <vector>

struct DealSummary {
    long double Amount = 0;
    int TermDays = 0;
    TDateTime IssueDate = 0, ReturnDate = 0;
    double TotalPrincipal = 0, TotalInterest = 0, TotalPaid = 0;  // the report's grand total
    double Commission = 0;
    double Overpayment = 0;                          // interest and commission
    std::optional<long double> OverpaymentPercent;   // of the amount; none for a zero amount
    std::optional<long double> FullCostPercent;      // three decimals; none without a rate
    double FullCostAmount = 0;                       // interest and commission, in roubles
    double FirstPayment = 0;                         // among the periods that pay anything:
    double LargestPayment = 0, SmallestPayment = 0;  // the first, largest and smallest
    std::vector<PaymentRow> Rows;
    std::optional<CalendarUse> Calendar;  // none when no production calendar moved the dates
    ChargesSummary Charges;               // the deal's fees and caps; empty without them
};

// The summary as its charges are counted from it, and the checks of its caps.
ChargesBasis ChargesBasisOf(const DealSummary& summary);
std::optional<long double> CheckedFullCostPercent(const DealSummary& summary);
std::vector<std::string> CapWarnings(const DealSummary& summary);

// The summary of `schedule`, calculated from the window's current input and the deal's
// charges. Throws
// EConvertError when the amount or the term cannot be read.
DealSummary SummarizeDeal(const TForm1& form, const CalculatedSchedule& schedule);
