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

// Built in place, member by member: the tick reads the deal on every run.
DealTerms ReadDealTerms(const TForm1& form, ManualAmountsReading rows)
{
    CommissionTerms commission = ReadCommissionTerms(form);
    const bool gridOpen = IsManualGridOpen(form);
    return {
        .Borrower = form.Edit1.Text(),
        .Amount = std::move(commission.Amount),
        .Dates = ReadDealDates(form),
        .TermDays = FieldNumber(form.Edit5.Text()),
        .Rate = FieldNumber(form.Edit4.Text()),
        .DeferralText = form.Edit3.Text(),
        .CommissionPercent = std::move(commission.Percent),
        .PaymentDay = FieldNumber(form.Edit6.Text()),
        .Options = ReadDealOptions(form),
        .ManualGridOpen = gridOpen,
        .ManualAmounts = gridOpen && rows == ManualAmountsReading::Read
                             ? ReadManualAmounts(form.StringGrid1)
                             : std::vector<FieldNumber>{},
        .Calendar = form.Calc.Calendar.get(),
    };
}
