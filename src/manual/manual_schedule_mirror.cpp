#include "manual/manual_schedule_mirror.h"

#include "core/amount_normalisation.h"
#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/manual_balance.h"
#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "form/manual_grid_state.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

namespace {

constexpr int NumberColumn = 0;
constexpr int DateColumn = 1;
constexpr int AmountColumn = 2;

// Tidies one typed amount; returns its value (0 for an emptied cell).
long double TidyAmount(TStringGrid& grid, int row)
{
    const std::string s = grid.Cell(AmountColumn, row);
    if (s.empty())
        return 0;
    if (s[0] == '-' || s == "+") {
        grid.SetCell(AmountColumn, row, "");
        return 0;
    }
    grid.SetCell(AmountColumn, row, NormaliseAmountOnce(s));
    return ReadDecimal(grid.Cell(AmountColumn, row));
}

void WriteBalanceRow(TForm1& form, int row)
{
    TStringGrid& grid = form.StringGrid1;
    CalcState& calc = form.Calc;
    const long double amount = ReadDecimal(form.Edit2.Text());
    grid.SetCell(NumberColumn, row, "");
    if (RepaysInKopecks(amount, calc.ManualRepaidSum)) {
        grid.SetCell(DateColumn, row, BalancedRowText);
        grid.SetCell(AmountColumn, row, "0");
        return;
    }
    grid.SetCell(DateColumn, row, UnbalancedRowText);
    calc.ManualRepaidSum = Round2(calc.ManualRepaidSum - static_cast<long double>(Round2(amount)));
    grid.SetCell(AmountColumn, row,
                 (calc.ManualRepaidSum > 0 ? "+" : "") + FormatGeneral(calc.ManualRepaidSum));
}

}  // namespace

void MirrorManualSchedule(TForm1& form)
{
    CalcState& calc = form.Calc;
    DecodeLoanDates(form);
    FillMonthDays(calc, calc.IssueYear);
    if (!IsManualGridOpen(form))
        return;
    TStringGrid& grid = form.StringGrid1;
    const int offset = PaymentNumberOffset(form);
    calc.ManualRepaidSum = 0;
    int row = 1;
    if (!IsSinglePaymentDeal(form)) {
        ForEachScheduleMonth(form, [&](const SchedulePeriod& period) {
            const TDateTime date = calc.SchedDate[period.Row][period.Column];
            if (date == 0 || row > ManualLastRow)
                return;
            grid.SetCell(NumberColumn, row, FormatGeneral(row - offset));
            grid.SetCell(DateColumn, row, DateToStr(date));
            if (grid.Cell(NumberColumn, row) == "0")
                grid.SetCell(AmountColumn, row, "");
            calc.ManualRepaidSum += TidyAmount(grid, row);
            ++row;
        });
    }
    calc.ManualRepaidSum = Round2(calc.ManualRepaidSum);
    if (row > ManualLastRow)
        return;  // no room for a balance row; a schedule within the limits never gets here
    WriteBalanceRow(form, row);
    ClearManualRows(form, row + 1);
}
