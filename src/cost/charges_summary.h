#pragma once
// The deal's fees in its full cost of credit, and the legal caps it is checked against.
//
// The full cost with fees takes the flows of the summary without them (the amount lent,
// the commission on the issue day, each payment of the schedule) and adds each fee marked
// as counted, on the dates it falls due (cost/fee_flows.h), whoever it is paid to. In
// roubles it is the interest, the commission and those fees.
//
// The caps, checked once the user has entered the average market value of the full cost
// for the deal's category:
//  * the full cost (with the fees it counts, three decimals) may not pass the lower of
//    292 % a year and the market value and its third (× 4/3, three decimals);
//  * a deal returned within a year of its issue (the issue date a year on, the month's
//    last day when shorter) may not charge more than 130 % of its amount: the interest,
//    the commission and every fee paid to the lender, counted or not.
#include "cost/fee_flows.h"

#include <optional>
#include <string>
#include <vector>

struct FeesSummary {
    std::vector<FeeFlow> Flows;
    double Total = 0;                            // every fee
    double Counted = 0;                          // the fees the full cost counts
    double ToLender = 0;                         // the fees paid to the lender
    std::optional<long double> FullCostPercent;  // with the counted fees, three decimals
    double FullCostAmount = 0;                   // interest, commission and counted fees
    std::vector<double> ByRow;                   // the fees of each row's period
};

inline constexpr long double TopFullCostPercent = 292;
inline constexpr long double ChargesLimitPercent = 130;

struct CapCheck {
    long double MarketPercent = 0;
    long double CapPercent = 0;         // the lower of 292 and the market value × 4/3
    std::optional<long double> Margin;  // the cap less the full cost; none without one
    bool OverCap = false;
    bool WithinYear = false;  // whether the 130 % rule applies
    double Charges = 0, ChargesLimit = 0;
    bool OverCharges = false;
};

struct ChargesSummary {
    std::optional<FeesSummary> Fees;  // none without fees
    std::optional<CapCheck> Cap;      // none without a market value
    std::string Refusal;              // a fee the deal as it stands cannot have
};

// What the charges are counted from: the deal as its summary without them has it.
struct ChargesBasis {
    long double Amount = 0;
    TDateTime IssueDate = 0, ReturnDate = 0;
    double Commission = 0, TotalInterest = 0;
    double FullCostAmount = 0;                   // interest and commission
    std::optional<long double> FullCostPercent;  // three decimals
    const std::vector<PaymentRow>* Rows = nullptr;
};

ChargesSummary SummarizeCharges(const ChargesBasis& plain, const DealCharges& charges);

// The full cost the caps compare: with the counted fees when there are fees, otherwise
// `plainPercent`, the deal's own.
std::optional<long double> CheckedFullCostPercent(const ChargesSummary& charges,
                                                  const std::optional<long double>& plainPercent);

// The lines that say a cap is passed, one for each; none for a deal within its caps.
std::vector<std::string> CapWarnings(const ChargesSummary& charges,
                                     const std::optional<long double>& plainPercent);
