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
#include "cost/deal_summary_values.h"

#include <optional>
#include <string>
#include <vector>

// The charges of the deal summed up in `plain`, its summary without them.
ChargesSummary SummarizeCharges(const DealSummary& plain, const DealCharges& charges);

// The full cost the caps compare: with the counted fees when there are fees.
std::optional<long double> CheckedFullCostPercent(const DealSummary& summary);

// The lines that say a cap is passed, one for each; none for a deal within its caps.
std::vector<std::string> CapWarnings(const DealSummary& summary);
