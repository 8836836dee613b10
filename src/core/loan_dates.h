#pragma once
#include "form/calc_state.h"
#include "terms/deal_dates.h"

#include <cstdint>

// Splits a date value into three unsigned 16-bit fields.
void SplitDate(TDateTime date, uint16_t& year, uint16_t& month, uint16_t& day);

// Decodes the three loan dates into the Issue, Return and FirstPayment fields.
void DecodeLoanDates(CalcState& calc, const DealDates& dates);

// The first day of the first repayment month: payments dated from it on repay principal.
TDateTime FirstRepaymentMonthStart(const CalcState& calc);

// True when (year, month) is not earlier than (otherYear, otherMonth).
constexpr bool MonthNotBefore(int year, int month, int otherYear, int otherMonth)
{
    return year > otherYear || (year == otherYear && month >= otherMonth);
}
