#include "core/annuity.h"

#include "core/money.h"

#include <bit>
#include <cstdint>

void ComputeAnnuityPayment(CalcState& c, long double amount, long double annualRate)
{
    c.MonthlyRate = static_cast<double>(annualRate / 1200);
    const long double discount = 1 / (1 + static_cast<long double>(c.MonthlyRate));
    // A local factor: the same products, without a store to the state on every step.
    double factor = 1.0;
    for (int32_t i = 0; i < c.RepaymentCount; ++i)
        factor = static_cast<double>(factor * discount);
    c.DiscountFactor = factor;
    if (c.DiscountFactor == 1.0) {
        // No payment to divide by only for a single payment, whose annuity payment
        // SetSinglePaymentAnnuity sets.
        c.AnnuityPayment =
            static_cast<double>(c.RepaymentCount == 0 ? amount : amount / c.RepaymentCount);
    } else {
        c.AnnuityPayment = static_cast<double>(amount * c.MonthlyRate / (1.0L - c.DiscountFactor));
    }
}

void ComputeAnnuityRow(CalcState& c, const SchedulePeriod& period, long double amount)
{
    double& balance = c.SchedBalance[period.Row][period.Column];
    if (period.First) {
        balance = Round2(amount);
    } else {
        const TableCell before = PreviousMonthCell(period.Row, period.Column);
        balance = KopeckDifference(c.SchedBalance[before.Row][before.Column],
                                   c.SchedPrincipal[before.Row][before.Column]);
    }
    double& interest = c.SchedInterest[period.Row][period.Column];
    interest = Round2(balance * static_cast<long double>(c.MonthlyRate));
    c.SchedPrincipal[period.Row][period.Column] = KopeckDifference(c.AnnuityPayment, interest);
}

AnnuityRows::AnnuityRows(const CalcState& calc)
    : paymentUnits_(static_cast<double>(KopeckUnits(calc.AnnuityPayment)))
{
}

void AnnuityRows::Next(CalcState& c, const SchedulePeriod& period, long double amount)
{
    if (differed_ || (!period.First && !carrying_)) {
        Slow(c, period, amount);
        return;
    }
    double& balance = c.SchedBalance[period.Row][period.Column];
    if (period.First) {
        const long double units = KopeckUnits(amount);
        balance = KopeckValue(units);  // Round2(amount), whatever the double below holds
        balanceUnits_ = static_cast<double>(units);
    } else {
        balanceUnits_ -= principalUnits_;
        const double carried = KopeckValue(balanceUnits_);
        const TableCell before = PreviousMonthCell(period.Row, period.Column);
        const double rounded = KopeckDifference(c.SchedBalance[before.Row][before.Column],
                                                c.SchedPrincipal[before.Row][before.Column]);
        if (std::bit_cast<uint64_t>(carried) != std::bit_cast<uint64_t>(rounded)) {
            differed_ = true;
            Slow(c, period, amount);
            return;
        }
        balance = carried;
    }
    // The interest and the principal as ComputeAnnuityRow has them, from the checked debt.
    const long double interestUnits =
        KopeckUnits(balance * static_cast<long double>(c.MonthlyRate));
    const double interest = KopeckValue(interestUnits);
    c.SchedInterest[period.Row][period.Column] = interest;
    c.SchedPrincipal[period.Row][period.Column] = KopeckDifference(c.AnnuityPayment, interest);
    // The next row's check tells whether this was the principal's kopecks.
    principalUnits_ = paymentUnits_ - static_cast<double>(interestUnits);
    carrying_ = true;
}

// A row by ComputeAnnuityRow; its figures are where the carrying starts again, if no row
// has differed.
void AnnuityRows::Slow(CalcState& c, const SchedulePeriod& period, long double amount)
{
    ComputeAnnuityRow(c, period, amount);
    balanceUnits_ = static_cast<double>(KopeckUnits(c.SchedBalance[period.Row][period.Column]));
    principalUnits_ = static_cast<double>(KopeckUnits(c.SchedPrincipal[period.Row][period.Column]));
    carrying_ = true;
}

void SetSinglePaymentAnnuity(CalcState& c)
{
    c.AnnuityPayment = KopeckSum(c.SchedPrincipal[1][1], c.SchedInterest[1][1]);
}
