#include "terms/deal_terms.h"

#include "form/manual_grid_state.h"
#include "form/named_fields.h"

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
    return {FieldNumber(AmountField(form).Text()),
            FieldNumber(CommissionPercentField(form).Text())};
}

// Built in place, member by member: the tick reads the deal on every run.
DealTerms ReadDealTerms(const TForm1& form, ManualAmountsReading rows)
{
    CommissionTerms commission = ReadCommissionTerms(form);
    const bool gridOpen = IsManualGridOpen(form);
    return {
        .Borrower = BorrowerField(form).Text(),
        .Amount = std::move(commission.Amount),
        .Dates = ReadDealDates(form),
        .TermDays = FieldNumber(TermField(form).Text()),
        .Rate = FieldNumber(RateField(form).Text()),
        .DeferralText = DeferralField(form).Text(),
        .CommissionPercent = std::move(commission.Percent),
        .PaymentDay = FieldNumber(PaymentDayField(form).Text()),
        .Options = ReadDealOptions(form),
        .ManualGridOpen = gridOpen,
        .ManualAmounts = gridOpen && rows == ManualAmountsReading::Read
                             ? ReadManualAmounts(ManualGrid(form))
                             : std::vector<FieldNumber>{},
        .Calendar = form.Calc.Calendar.get(),
    };
}
