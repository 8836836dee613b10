#pragma once
// What the calculated deal costs the borrower, from the finished calculation: the totals
// of the report's table, the commission, the overpayment and the full cost of credit.
#include "cost/deal_summary_values.h"
#include "form/t_form1.h"

// The summary of `schedule`, calculated from the window's current input and the deal's
// charges. Throws
// EConvertError when the amount or the term cannot be read.
DealSummary SummarizeDeal(const TForm1& form, const CalculatedSchedule& schedule);
