#include "schedule/report_rows.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "form/manual_grid_state.h"
#include "options/deal_options.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

bool ReportSkipsIssueMonth(const TForm1& form)
{
    const DealOptions options = ReadDealOptions(form);
    return IsManualGridOpen(form) && !options.InterestAtMonthEnd && !options.MonthEnd;
}

std::vector<PaymentRow> ReportPaymentRows(const TForm1& form)
{
    const CalcState& c = form.Calc;
    std::vector<PaymentRow> rows;
    const auto add = [&](int row, int column, int number, int days) {
        rows.push_back({number, c.SchedDate[row][column], days, c.SchedBalance[row][column],
                        c.SchedPrincipal[row][column], c.SchedInterest[row][column],
                        c.SchedTotal[row][column]});
    };
    if (IsSinglePaymentDeal(form)) {
        add(1, 1, 1, static_cast<int>(Round(ReadDecimal(form.Edit5.Text()))));
        return rows;
    }
    const bool skipIssueMonth = ReportSkipsIssueMonth(form);
    int number = 1 - PaymentNumberOffset(form);
    ForEachScheduleMonth(form, [&](const SchedulePeriod& p) {
        if (skipIssueMonth && p.First)
            return;
        add(p.Row, p.Column, number++, c.SchedDays[p.Row][p.Column]);
    });
    return rows;
}
