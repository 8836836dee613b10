#pragma once
// The periods of the finished calculation as the report's table lists them, as values,
// for the readers that are not the report text (summary, charts, the tool's JSON).
#include "form/calculated_schedule.h"
#include "terms/deal_terms.h"

#include <vector>

// In the hand-entered mode the issue month repays nothing unless interest is paid at
// month end, so the grid, and the report, have no row for it.
bool ReportSkipsIssueMonth(const DealTerms& terms);

struct PaymentRow {
    int Number = 0;  // as the table numbers it (0 for a payment on the issue day)
    TDateTime Date = 0;
    int Days = 0;
    double Balance = 0, Principal = 0, Interest = 0, Total = 0;
};

// The table's period rows of a calculation of `terms` in order; a single-payment deal has
// one row whose days are the term as typed.
std::vector<PaymentRow> ReportPaymentRows(const CalculatedSchedule& schedule, const DealTerms& terms);
