#include "terms/deal_terms.h"

#include "form/manual_grid_state.h"

#include <algorithm>

namespace {

constexpr int AmountColumn = 2;

std::vector<FieldNumber> ReadManualAmounts(const TStringGrid& grid)
{
    std::vector<FieldNumber> amounts;
    const int end = std::min(grid.FilledRowsEnd(), ManualLastRow + 1);
    amounts.reserve(static_cast<size_t>(std::max(end - ManualFirstRow, 0)));
    for (int row = ManualFirstRow; row < end; ++row)
        amounts.emplace_back(grid.Cell(AmountColumn, row));
    return amounts;
}

}  // namespace

CommissionTerms ReadCommissionTerms(const TForm1& form)
{
    return {FieldNumber(form.Edit2.Text()), FieldNumber(form.Edit7.Text())};
}

DealTerms ReadDealTerms(const TForm1& form, ManualAmountsReading rows)
{
    DealTerms t;
    t.Borrower = form.Edit1.Text();
    CommissionTerms commission = ReadCommissionTerms(form);
    t.Amount = std::move(commission.Amount);
    t.CommissionPercent = std::move(commission.Percent);
    t.Dates = ReadDealDates(form);
    t.TermDays = FieldNumber(form.Edit5.Text());
    t.Rate = FieldNumber(form.Edit4.Text());
    t.DeferralText = form.Edit3.Text();
    t.PaymentDay = FieldNumber(form.Edit6.Text());
    t.Options = ReadDealOptions(form);
    t.ManualGridOpen = IsManualGridOpen(form);
    if (t.ManualGridOpen && rows == ManualAmountsReading::Read)
        t.ManualAmounts = ReadManualAmounts(form.StringGrid1);
    return t;
}
