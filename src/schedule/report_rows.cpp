#include "schedule/report_rows.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "platform/rounding.h"

bool ReportSkipsIssueMonth(const DealTerms& terms)
{
    return terms.ManualGridOpen && !terms.Options.InterestAtMonthEnd && !terms.Options.MonthEnd;
}

std::vector<PaymentRow> ReportPaymentRows(const CalculatedSchedule& s, const DealTerms& terms)
{
    std::vector<PaymentRow> rows;
    rows.reserve(static_cast<size_t>(ScheduleYears) * 12);
    const auto add = [&](int row, int column, int number, int days) {
        rows.push_back({number, s.Dates[row][column], days, s.Balance[row][column],
                        s.Principal[row][column], s.Interest[row][column],
                        s.Total[row][column]});
    };
    if (IsSinglePaymentDeal(terms)) {
        add(1, 1, 1, static_cast<int>(Round(terms.TermDays.Value())));
        return rows;
    }
    const bool skipIssueMonth = ReportSkipsIssueMonth(terms);
    int number = 1 - PaymentNumberOffset(terms);
    ForEachScheduleMonth(s.Span, terms.Dates, [&](const SchedulePeriod& p) {
        if (skipIssueMonth && p.First)
            return;
        add(p.Row, p.Column, number++, s.Days[p.Row][p.Column]);
    });
    return rows;
}
