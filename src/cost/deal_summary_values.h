#pragma once
// What a deal's summary holds: the figures of the calculated deal and those of its charges.
// Kept apart from the functions that fill them (cost/deal_summary.h, cost/charges_summary.h):
// each of those reads the other's figures, and neither file may include the other.
#include "cost/fee_flows.h"
#include "schedule/report_rows.h"
#include "workdays/calendar_use.h"

#include <optional>
#include <string>
#include <vector>

struct FeesSummary {
    std::vector<FeeFlow> Flows;
    double Total = 0;       // every fee
    double Counted = 0;     // the fees the full cost counts
    double ToLender = 0;    // the fees paid to the lender
    std::optional<long double> FullCostPercent;  // with the counted fees, three decimals
    double FullCostAmount = 0;                   // interest, commission and counted fees
    std::vector<double> ByRow;                   // the fees of each row's period
};

inline constexpr long double TopFullCostPercent = 292;
inline constexpr long double ChargesLimitPercent = 130;

struct CapCheck {
    long double MarketPercent = 0;
    long double CapPercent = 0;          // the lower of 292 and the market value × 4/3
    std::optional<long double> Margin;   // the cap less the full cost; none without one
    bool OverCap = false;
    bool WithinYear = false;             // whether the 130 % rule applies
    double Charges = 0, ChargesLimit = 0;
    bool OverCharges = false;
};

struct ChargesSummary {
    std::optional<FeesSummary> Fees;  // none without fees
    std::optional<CapCheck> Cap;      // none without a market value
    std::string Refusal;              // a fee the deal as it stands cannot have
};

struct DealSummary {
    long double Amount = 0;
    int TermDays = 0;
    TDateTime IssueDate = 0, ReturnDate = 0;
    double TotalPrincipal = 0, TotalInterest = 0, TotalPaid = 0;  // the report's grand total
    double Commission = 0;
    double Overpayment = 0;                          // interest and commission
    std::optional<long double> OverpaymentPercent;   // of the amount; none for a zero amount
    std::optional<long double> FullCostPercent;      // three decimals; none without a rate
    double FullCostAmount = 0;                       // interest and commission, in roubles
    double FirstPayment = 0;                         // among the periods that pay anything:
    double LargestPayment = 0, SmallestPayment = 0;  // the first, largest and smallest
    std::vector<PaymentRow> Rows;
    std::optional<CalendarUse> Calendar;  // none when no production calendar moved the dates
    ChargesSummary Charges;  // the deal's fees and caps; empty without them
};
