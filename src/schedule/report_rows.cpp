#include "schedule/report_rows.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "platform/rounding.h"

bool ReportSkipsIssueMonth(const DealTerms& terms)
{
    return terms.ManualGridOpen && !terms.Options.InterestAtMonthEnd && !terms.Options.MonthEnd;
}

std::vector<PaymentRow> ReportPaymentRows(const CalcState& c, const DealTerms& terms)
{
    std::vector<PaymentRow> rows;
    const auto add = [&](int row, int column, int number, int days) {
        rows.push_back({number, c.SchedDate[row][column], days, c.SchedBalance[row][column],
                        c.SchedPrincipal[row][column], c.SchedInterest[row][column],
                        c.SchedTotal[row][column]});
    };
    if (IsSinglePaymentDeal(terms)) {
        add(1, 1, 1, static_cast<int>(Round(terms.TermDays.Value())));
        return rows;
    }
    const bool skipIssueMonth = ReportSkipsIssueMonth(terms);
    int number = 1 - PaymentNumberOffset(terms);
    ForEachScheduleMonth(c, terms.Dates, [&](const SchedulePeriod& p) {
        if (skipIssueMonth && p.First)
            return;
        add(p.Row, p.Column, number++, c.SchedDays[p.Row][p.Column]);
    });
    return rows;
}
