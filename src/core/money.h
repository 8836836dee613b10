#pragma once
// Kopeck arithmetic on extended values: sums and differences are taken on the amounts
// times 100 and rounded half to even once, as the schedule's figures require.
#include "form/t_form1.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

// Round(a * 100 + b * 100) / 100.
inline double KopeckSum(long double a, long double b)
{
    return static_cast<double>(RoundExtended(a * 100 + b * 100) / 100);
}

// Round(a * 100 - b * 100) / 100.
inline double KopeckDifference(long double a, long double b)
{
    return static_cast<double>(RoundExtended(a * 100 - b * 100) / 100);
}

// The loan amount and the annual rate in per cent as the fields hold them.
inline long double LoanAmount(const TForm1& form) { return ReadDecimal(form.Edit2.Text()); }
inline long double AnnualRate(const TForm1& form) { return ReadDecimal(form.Edit4.Text()); }
