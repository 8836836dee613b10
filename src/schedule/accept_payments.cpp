#include "schedule/accept_payments.h"

#include "core/calendar.h"
#include "core/command_guard.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/manual_grid_state.h"
#include "core/payment_dates.h"
#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "platform/number_format.h"
#include "schedule/principal_split.h"

void AcceptPayments(TForm1& form)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    if (!CheckLoanTerms(form, 1))
        return;
    CountPeriodDays(form);
    // From here the Issue fields hold the issue date; the rows keep their one base.
    DecodeLoanDates(form);
    FillMonthDays(calc, calc.IssueYear);
    ComputeRepayments(form);

    TStringGrid& grid = form.StringGrid1;
    const int offset = PaymentNumberOffset(form);
    int row = ManualFirstRow;
    ForEachScheduleMonth(form, [&](const SchedulePeriod& p) {
        const TDateTime date = calc.SchedDate[p.Row][p.Column];
        if (date == 0 || row > ManualLastRow)
            return;
        grid.SetCell(0, row, FormatGeneral(row - offset));
        grid.SetCell(1, row, DateToStr(date));
        grid.SetCell(2, row, FormatGeneral(calc.SchedPrincipal[p.Row][p.Column]));
        ++row;
    });
    ClearManualRows(form, row + 1);
    calc.EventsEnabled = 1;
}

void SpeedButton3Click(TForm1& form)
{
    RunGuardedCommand(form, [&form] { AcceptPayments(form); });
}
