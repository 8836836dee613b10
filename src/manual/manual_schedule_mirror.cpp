#include "manual/manual_schedule_mirror.h"

#include "core/amount_normalisation.h"
#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/manual_balance.h"
#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "terms/deal_terms.h"

namespace {

constexpr int NumberColumn = 0;
constexpr int DateColumn = 1;
constexpr int AmountColumn = 2;

// Tidies one typed amount; returns its value (0 for an emptied cell).
long double TidyAmount(TForm1& form, int row)
{
    TStringGrid& grid = ManualGrid(form);
    const std::string& s = grid.Cell(AmountColumn, row);  // the cell itself: read before each write
    if (s.empty())
        return 0;
    if (s[0] == '-' || s == "+") {
        grid.SetCell(AmountColumn, row, "");
        return 0;
    }
    grid.SetCell(AmountColumn, row, NormaliseAmountOnce(s));
    return ReadManualAmount(form, row);
}

// One payment row: its number, its date and its amount tidied; returns the amount's value.
// A row the last run left unchanged with the same number and date, and nobody has touched
// since, would take no change again: only its amount is read back.
long double MirrorRow(TForm1& form, int row, int number, TDateTime date)
{
    TStringGrid& grid = ManualGrid(form);
    ManualGridMemo& memo = form.Calc.ManualMemo;
    if (memo.RowStands(grid, row, number, date))
        return grid.Cell(AmountColumn, row).empty() ? 0 : ReadManualAmount(form, row);

    const uint64_t revisionBefore = grid.CellRevision();
    memo.RowRewritten(row);
    grid.SetCell(NumberColumn, row, FormatGeneral(number));
    grid.SetCell(DateColumn, row, DateToStr(date));
    if (number == 0)
        grid.SetCell(AmountColumn, row, "");
    const long double amount = TidyAmount(form, row);
    if (grid.CellRevision() == revisionBefore)
        memo.RowStood(grid, row, number, date);
    return amount;
}

void WriteBalanceRow(TForm1& form, const DealTerms& terms, int row)
{
    TStringGrid& grid = ManualGrid(form);
    CalcState& calc = form.Calc;
    const long double amount = terms.Amount.Value();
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

void MirrorManualSchedule(TForm1& form, const DealTerms& terms)
{
    CalcState& calc = form.Calc;
    DecodeLoanDates(calc, terms.Dates);
    FillMonthDays(calc, calc.IssueYear);
    if (!terms.ManualGridOpen)
        return;
    const int offset = PaymentNumberOffset(terms);
    calc.ManualRepaidSum = 0;
    int row = 1;
    if (!IsSinglePaymentDeal(terms)) {
        ForEachScheduleMonth(calc, terms.Dates, [&](const SchedulePeriod& period) {
            const TDateTime date = calc.SchedDate[period.Row][period.Column];
            if (date == 0 || row > ManualLastRow)
                return;
            calc.ManualRepaidSum = static_cast<double>(calc.ManualRepaidSum +
                                                       MirrorRow(form, row, row - offset, date));
            ++row;
        });
    }
    calc.ManualRepaidSum = Round2(calc.ManualRepaidSum);
    if (row > ManualLastRow)
        return;  // no room for a balance row; a schedule within the limits never gets here
    const double repaid = calc.ManualRepaidSum;
    WriteBalanceRow(form, terms, row);
    ClearManualRows(form, row + 1);
    // The balance check sums the same rows in the same order: the numbered rows above the
    // balance row, less the one numbered 0, whose amount is empty now.
    calc.ManualMemo.KeepSum(ManualGrid(form), repaid);
}

void MirrorManualSchedule(TForm1& form)
{
    MirrorManualSchedule(form, ReadDealTerms(form, ManualAmountsReading::Skip));
}
