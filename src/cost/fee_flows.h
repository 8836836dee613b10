#pragma once
// How a deal's fees fall due, in kopecks on their dates:
//  * a one-off fee on its date;
//  * a yearly fee on its date and on the same day of every later year (the month's last
//    day when shorter) that comes before the return date;
//  * a monthly fee with each payment of the schedule (a row that pays anything) dated on
//    or after its date;
//  * a per cent of the debt with each such payment: the per cent of the debt before that
//    payment, the row's balance, rounded to kopecks as every amount is.
// The fees follow the deal's own schedule: early repayments do not change them.
#include "form/deal_fee.h"
#include "schedule/report_rows.h"

#include <vector>

struct FeeFlow {
    TDateTime Date = 0;
    double Amount = 0;  // roubles, in whole kopecks
    size_t Fee = 0;     // its fee's place in the deal's list
};

// The head of the column the fees add after an exported table's own: each row holds the
// fees of its period (FeesByRow).
inline constexpr const char* FeesColumnHead = "Платежи по договору";

// The flows of `fees` over the deal returned on `ret` with the schedule `rows`, in date
// order (those of one date in the order of their fees).
std::vector<FeeFlow> FeeFlowsOf(const std::vector<DealFee>& fees, TDateTime ret,
                                const std::vector<PaymentRow>& rows);

// What falls due in each row's period: the fees dated after the row before it up to the
// row's own date; the first row takes those from the issue on, the last those after it.
std::vector<double> FeesByRow(const std::vector<FeeFlow>& flows,
                              const std::vector<TDateTime>& rowDates);
