#include "cost/charges_summary.h"

#include "core/money.h"
#include "core/months_after.h"
#include "cost/full_cost_rate.h"
#include "events/fee_rules.h"

#include <algorithm>
#include <cstdio>

namespace {

long double RoundThousandths(long double value) { return RoundExtended(value * 1000) / 1000; }

// A figure with the decimal comma, as the window writes it.
std::string WithComma(long double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    std::string result = text;
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

FeesSummary SummarizeFees(const DealSummary& plain, const std::vector<DealFee>& fees)
{
    FeesSummary s;
    s.Flows = FeeFlowsOf(fees, plain.ReturnDate, plain.Rows);
    std::vector<CashFlow> flows{{plain.IssueDate, -plain.Amount},
                                {plain.IssueDate, plain.Commission}};
    for (const PaymentRow& row : plain.Rows)
        if (row.Total != 0)
            flows.push_back({row.Date, row.Total});
    long double total = 0, counted = 0, toLender = 0;  // in kopecks
    for (const FeeFlow& flow : s.Flows) {
        const DealFee& fee = fees[flow.Fee];
        const long double units = KopeckUnits(flow.Amount);
        total += units;
        if (fee.Payee == FeePayee::Lender)
            toLender += units;
        if (fee.InFullCost) {
            counted += units;
            flows.push_back({flow.Date, flow.Amount});
        }
    }
    s.Total = KopeckValue(total);
    s.Counted = KopeckValue(counted);
    s.ToLender = KopeckValue(toLender);
    s.FullCostAmount = KopeckValue(KopeckUnits(plain.FullCostAmount) + counted);
    if (const auto percent = FullCostPercent(flows, plain.IssueDate))
        s.FullCostPercent = RoundFullCostPercent(*percent);
    std::vector<TDateTime> dates;
    dates.reserve(plain.Rows.size());
    for (const PaymentRow& row : plain.Rows)
        dates.push_back(row.Date);
    s.ByRow = FeesByRow(s.Flows, dates);
    return s;
}

CapCheck CheckCaps(const DealSummary& plain, const std::optional<FeesSummary>& fees,
                   long double market)
{
    CapCheck c;
    c.MarketPercent = market;
    c.CapPercent = std::min(TopFullCostPercent, RoundThousandths(market * 4 / 3));
    const std::optional<long double> cost = fees ? fees->FullCostPercent : plain.FullCostPercent;
    if (cost) {
        c.Margin = c.CapPercent - *cost;
        c.OverCap = *cost > c.CapPercent;
    }
    c.WithinYear = plain.ReturnDate <= MonthsAfter(plain.IssueDate, 12, false);
    const long double charges = KopeckUnits(plain.TotalInterest) + KopeckUnits(plain.Commission) +
                                (fees ? KopeckUnits(fees->ToLender) : 0);
    const long double limit = KopeckUnits(plain.Amount * ChargesLimitPercent / 100);
    c.Charges = KopeckValue(charges);
    c.ChargesLimit = KopeckValue(limit);
    c.OverCharges = c.WithinYear && charges > limit;
    return c;
}

}  // namespace

ChargesSummary SummarizeCharges(const DealSummary& plain, const DealCharges& charges)
{
    ChargesSummary s;
    for (const DealFee& fee : charges.Fees)
        if (auto refusal = FeeRefusal(fee, plain.IssueDate, plain.ReturnDate)) {
            s.Refusal = std::move(*refusal);
            return s;
        }
    if (!charges.Fees.empty())
        s.Fees = SummarizeFees(plain, charges.Fees);
    if (charges.MarketPercent) {
        if (auto refusal = MarketPercentRefusal(*charges.MarketPercent)) {
            s.Refusal = std::move(*refusal);
            return s;
        }
        s.Cap = CheckCaps(plain, s.Fees, *charges.MarketPercent);
    }
    return s;
}

std::optional<long double> CheckedFullCostPercent(const DealSummary& summary)
{
    return summary.Charges.Fees ? summary.Charges.Fees->FullCostPercent : summary.FullCostPercent;
}

std::vector<std::string> CapWarnings(const DealSummary& summary)
{
    std::vector<std::string> warnings;
    const std::optional<CapCheck>& cap = summary.Charges.Cap;
    if (!cap)
        return warnings;
    if (cap->OverCap)
        warnings.push_back("ПСК " + WithComma(*CheckedFullCostPercent(summary), 3) +
                           " % годовых выше предельного значения " +
                           WithComma(cap->CapPercent, 3) + " % годовых.");
    if (cap->OverCharges)
        warnings.push_back("Начисления по кредиту на срок до года " +
                           WithComma(cap->Charges, 2) + " руб. выше 130 % суммы кредита (" +
                           WithComma(cap->ChargesLimit, 2) + " руб.).");
    return warnings;
}
