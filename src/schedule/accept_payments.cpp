#include "schedule/accept_payments.h"

#include "core/calendar.h"
#include "core/command_guard.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/payment_dates.h"
#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "platform/number_format.h"
#include "schedule/principal_split.h"

#include <array>
#include <vector>

namespace {

const char* const AskReplaceTypedAmounts = "Заменить введенные суммы платежей расчетными?\r\n";

using PlanRow = std::array<std::string, 3>;  // number, date, principal

// The rows the program would write: its own schedule, from the first grid row on.
std::vector<PlanRow> PlannedRows(CalcState& calc, const DealTerms& terms)
{
    CalculatedSchedule s;
    StartSchedule(calc, terms, s);
    // From here the Issue fields hold the issue date; the rows keep their one base.
    DecodeLoanDates(calc, terms.Dates);
    FillMonthDays(calc, calc.IssueYear);
    ComputeRepayments(calc, terms, s);

    std::vector<PlanRow> rows;
    const int offset = PaymentNumberOffset(terms);
    ForEachScheduleMonth(calc, terms.Dates, [&](const SchedulePeriod& p) {
        const TDateTime date = s.Dates[p.Row][p.Column];
        const int row = ManualFirstRow + static_cast<int>(rows.size());
        if (date == 0 || row > ManualLastRow)
            return;
        rows.push_back({FormatGeneral(row - offset), DateToStr(date),
                        FormatGeneral(s.Principal[p.Row][p.Column])});
    });
    return rows;
}

// Whether the grid holds an amount the plan would not write there: the user's own.
bool ReplacesTypedAmounts(const TStringGrid& grid, const std::vector<PlanRow>& plan)
{
    for (size_t i = 0; i < plan.size(); ++i) {
        const std::string& typed = grid.Cell(2, ManualFirstRow + static_cast<int>(i));
        if (!typed.empty() && typed != plan[i][2])
            return true;
    }
    return false;
}

}  // namespace

void AcceptPayments(TForm1& form)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    const DealTerms terms = ReadDealTerms(form, ManualAmountsReading::Skip);
    if (!CheckLoanTerms(calc, form.host, terms, 1))
        return;
    const std::vector<PlanRow> plan = PlannedRows(calc, terms);
    TStringGrid& grid = ManualGrid(form);
    if (ReplacesTypedAmounts(grid, plan) &&
        form.host.MessageBox(MsgKind::Warning, MsgButtons::YesNo, AskReplaceTypedAmounts) !=
            MsgResult::Yes) {
        calc.EventsEnabled = 1;
        return;
    }
    int row = ManualFirstRow;
    for (const PlanRow& planned : plan) {
        for (int col = 0; col < 3; ++col)
            grid.SetCell(col, row, planned[static_cast<size_t>(col)]);
        ++row;
    }
    ClearManualRows(form, row + 1);
    calc.EventsEnabled = 1;
}

void SpeedButton3Click(TForm1& form)
{
    RunGuardedCommand(form, [&form] { AcceptPayments(form); });
}
