#include "cost/fee_flows.h"

#include "core/money.h"
#include "core/months_after.h"
#include "platform/rounding.h"

#include <algorithm>

namespace {

void AddYearly(std::vector<FeeFlow>& flows, const DealFee& fee, size_t index, TDateTime ret)
{
    flows.push_back({fee.Date, Round2(fee.Amount), index});
    for (int years = 1;; ++years) {
        const TDateTime date = MonthsAfter(fee.Date, 12 * years, false);
        if (date >= ret)
            break;
        flows.push_back({date, Round2(fee.Amount), index});
    }
}

void AddWithPayments(std::vector<FeeFlow>& flows, const DealFee& fee, size_t index,
                     const std::vector<PaymentRow>& rows)
{
    for (const PaymentRow& row : rows) {
        if (row.Total == 0 || row.Date < fee.Date)
            continue;
        const double amount = fee.Schedule == FeeSchedule::BalancePercent
                                  ? Round2(static_cast<long double>(row.Balance) * fee.Amount / 100)
                                  : Round2(fee.Amount);
        if (amount != 0)
            flows.push_back({row.Date, amount, index});
    }
}

}  // namespace

std::vector<FeeFlow> FeeFlowsOf(const std::vector<DealFee>& fees, TDateTime ret,
                                const std::vector<PaymentRow>& rows)
{
    std::vector<FeeFlow> flows;
    for (size_t i = 0; i < fees.size(); ++i) {
        const DealFee& fee = fees[i];
        switch (fee.Schedule) {
        case FeeSchedule::OneOff:
            flows.push_back({fee.Date, Round2(fee.Amount), i});
            break;
        case FeeSchedule::Yearly:
            AddYearly(flows, fee, i, ret);
            break;
        case FeeSchedule::Monthly:
        case FeeSchedule::BalancePercent:
            AddWithPayments(flows, fee, i, rows);
            break;
        }
    }
    std::stable_sort(flows.begin(), flows.end(),
                     [](const FeeFlow& a, const FeeFlow& b) { return a.Date < b.Date; });
    return flows;
}

std::vector<double> FeesByRow(const std::vector<FeeFlow>& flows,
                              const std::vector<TDateTime>& rowDates)
{
    std::vector<double> byRow(rowDates.size(), 0.0);
    if (rowDates.empty())
        return byRow;
    for (const FeeFlow& flow : flows) {
        const auto due = std::lower_bound(rowDates.begin(), rowDates.end(), flow.Date);
        const size_t row = due == rowDates.end() ? rowDates.size() - 1
                                                 : static_cast<size_t>(due - rowDates.begin());
        byRow[row] = KopeckSum(byRow[row], flow.Amount);
    }
    return byRow;
}
