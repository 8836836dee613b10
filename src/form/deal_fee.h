#pragma once
// What the contract obliges the borrower to pay besides the loan's own payments and the
// commission: insurance above all, and the lender's or others' charges for services. The
// window keeps the deal's fees with its record, beside it as its events are; they join the
// full cost of credit (cost/fee_flows.h) and never touch the report file.
#include "platform/date_value.h"

#include <optional>
#include <string>
#include <vector>

enum class FeeSchedule {
    OneOff,          // once, on its date
    Yearly,          // on its date and on that day every year after, while the debt runs
    Monthly,         // with each payment of the schedule from its date on
    BalancePercent,  // a per cent of the debt, with each payment from its date on
};

enum class FeePayee { Lender, ThirdParty };

struct DealFee {
    FeeSchedule Schedule = FeeSchedule::OneOff;
    TDateTime Date = 0;      // the one-off's day; the first day of the others
    long double Amount = 0;  // roubles; per cent of the debt for BalancePercent
    FeePayee Payee = FeePayee::ThirdParty;
    bool InFullCost = true;  // whether the full cost of credit counts it
    std::string Reason;      // why it is in or out of the full cost, as the user typed it

    bool operator==(const DealFee&) const = default;
};

// The fees of a deal and the average market value of the full cost of credit for its
// category, which the legal cap is drawn from (none entered: no cap is checked).
struct DealCharges {
    std::vector<DealFee> Fees;
    std::optional<long double> MarketPercent;

    bool Empty() const { return Fees.empty() && !MarketPercent; }
    bool operator==(const DealCharges&) const = default;
};
