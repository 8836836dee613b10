#include "core/annuity.h"

#include "core/money.h"

#include <bit>
#include <cstdint>

void ComputeAnnuityPayment(CalculatedSchedule& s, long double amount, long double annualRate)
{
    s.MonthlyRate = static_cast<double>(annualRate / 1200);
    const long double discount = 1 / (1 + static_cast<long double>(s.MonthlyRate));
    // A local factor: the same products, without a store to the state on every step.
    double factor = 1.0;
    for (int32_t i = 0; i < s.RepaymentCount; ++i)
        factor = static_cast<double>(factor * discount);
    s.DiscountFactor = factor;
    if (s.DiscountFactor == 1.0) {
        // No payment to divide by only for a single payment, whose annuity payment
        // SetSinglePaymentAnnuity sets.
        s.AnnuityPayment =
            static_cast<double>(s.RepaymentCount == 0 ? amount : amount / s.RepaymentCount);
    } else {
        s.AnnuityPayment = static_cast<double>(amount * s.MonthlyRate / (1.0L - s.DiscountFactor));
    }
}

void ComputeAnnuityRow(CalculatedSchedule& s, const SchedulePeriod& period, long double amount)
{
    double& balance = s.Balance[period.Row][period.Column];
    if (period.First) {
        balance = Round2(amount);
    } else {
        const TableCell before = PreviousMonthCell(period.Row, period.Column);
        balance = KopeckDifference(s.Balance[before.Row][before.Column],
                                   s.Principal[before.Row][before.Column]);
    }
    double& interest = s.Interest[period.Row][period.Column];
    interest = Round2(balance * static_cast<long double>(s.MonthlyRate));
    s.Principal[period.Row][period.Column] = KopeckDifference(s.AnnuityPayment, interest);
}

AnnuityRows::AnnuityRows(const CalculatedSchedule& s)
    : paymentUnits_(static_cast<double>(KopeckUnits(s.AnnuityPayment)))
{
}

void AnnuityRows::Next(CalculatedSchedule& s, const SchedulePeriod& period, long double amount)
{
    if (differed_ || (!period.First && !carrying_)) {
        Slow(s, period, amount);
        return;
    }
    double& balance = s.Balance[period.Row][period.Column];
    if (period.First) {
        const long double units = KopeckUnits(amount);
        balance = KopeckValue(units);  // Round2(amount), whatever the double below holds
        balanceUnits_ = static_cast<double>(units);
    } else {
        balanceUnits_ -= principalUnits_;
        const double carried = KopeckValue(balanceUnits_);
        const TableCell before = PreviousMonthCell(period.Row, period.Column);
        const double rounded = KopeckDifference(s.Balance[before.Row][before.Column],
                                                s.Principal[before.Row][before.Column]);
        if (std::bit_cast<uint64_t>(carried) != std::bit_cast<uint64_t>(rounded)) {
            differed_ = true;
            Slow(s, period, amount);
            return;
        }
        balance = carried;
    }
    // The interest and the principal as ComputeAnnuityRow has them, from the checked debt.
    const long double interestUnits =
        KopeckUnits(balance * static_cast<long double>(s.MonthlyRate));
    const double interest = KopeckValue(interestUnits);
    s.Interest[period.Row][period.Column] = interest;
    s.Principal[period.Row][period.Column] = KopeckDifference(s.AnnuityPayment, interest);
    // The next row's check tells whether this was the principal's kopecks.
    principalUnits_ = paymentUnits_ - static_cast<double>(interestUnits);
    carrying_ = true;
}

// A row by ComputeAnnuityRow; its figures are where the carrying starts again, if no row
// has differed.
void AnnuityRows::Slow(CalculatedSchedule& s, const SchedulePeriod& period, long double amount)
{
    ComputeAnnuityRow(s, period, amount);
    balanceUnits_ = static_cast<double>(KopeckUnits(s.Balance[period.Row][period.Column]));
    principalUnits_ = static_cast<double>(KopeckUnits(s.Principal[period.Row][period.Column]));
    carrying_ = true;
}

void SetSinglePaymentAnnuity(CalculatedSchedule& s)
{
    s.AnnuityPayment = KopeckSum(s.Principal[1][1], s.Interest[1][1]);
}
