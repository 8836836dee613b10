#pragma once
// What one calculation of a deal found, as a value: the schedule's tables and the figures
// its report shows. The calculation fills it from the deal's terms; the report, the deal's
// summary and the comparison of modes only read it.
#include "form/schedule_table.h"
#include "platform/date_value.h"

#include <cstdint>

// The months a schedule runs over: its first month (the issue month, or the month after it
// when the first period starts there) and the return month. The tables' rows count the
// years from the deal's base year, so a span past their 26 rows is cut at reading.
struct ScheduleSpan {
    uint16_t FirstYear = 0, FirstMonth = 0;
    uint16_t ReturnYear = 0, ReturnMonth = 0;
};

struct CalculatedSchedule {
    // Each period in its cell: rows 1..26 are the years from the deal's base year on,
    // columns 1..12 the months, column 13 the year's totals. A single payment sits in [1][1].
    ScheduleTable<TDateTime> Dates{};   // the payment date
    ScheduleTable<uint16_t> Days{};     // days since the payment before (or the issue)
    ScheduleTable<double> Balance{};    // the debt at the period's start
    ScheduleTable<double> Principal{};  // repaid in the period
    ScheduleTable<double> Interest{};   // charged for the period
    ScheduleTable<double> Total{};      // principal + interest
    ScheduleSpan Span;

    int32_t RepaymentCount = 0;  // periods from the first repayment month on
    int32_t RepaymentDays = 0;   // their days
    // The even split's share of the principal a payment and a day, as the report states.
    double PrincipalPerDay = 0, PrincipalPerPayment = 0;
    // The annuity's figures, found only for an annuity: the rate a month, the discount over
    // all payments and the payment itself, unrounded.
    double MonthlyRate = 0, DiscountFactor = 0, AnnuityPayment = 0;
};
