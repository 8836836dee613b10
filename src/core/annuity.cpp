#include "core/annuity.h"

#include "core/money.h"

void ComputeAnnuityPayment(TForm1& form, long double amount)
{
    CalcState& c = form.Calc;
    c.MonthlyRate = static_cast<double>(AnnualRate(form) / 1200);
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

void ComputeAnnuityRow(TForm1& form, const SchedulePeriod& period, long double amount)
{
    CalcState& c = form.Calc;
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

void SetSinglePaymentAnnuity(TForm1& form)
{
    CalcState& c = form.Calc;
    c.AnnuityPayment = KopeckSum(c.SchedPrincipal[1][1], c.SchedInterest[1][1]);
}
