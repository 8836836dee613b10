#include "cost/deal_summary.h"

#include "core/money.h"
#include "cost/full_cost_rate.h"
#include "form/named_fields.h"
#include "platform/convert_error.h"
#include "terms/deal_terms.h"

#include <algorithm>

namespace {

// Kopecks as a whole number, so that sums of many periods stay exact.
int64_t Kopecks(long double roubles) { return Round(roubles * 100); }
double Roubles(int64_t kopecks) { return static_cast<double>(kopecks / 100.0L); }

// The commission amount as the field shows it; a field not yet filled counts as none.
long double CommissionAmount(const TForm1& form)
{
    try {
        return ReadDecimal(CommissionAmountField(form).Text());
    } catch (const EConvertError&) {
        return 0;
    }
}

}  // namespace

DealSummary SummarizeDeal(const TForm1& form, const CalculatedSchedule& schedule)
{
    const DealTerms terms = ReadDealTerms(form, ManualAmountsReading::Skip);
    DealSummary s;
    s.Amount = terms.Amount.Value();
    s.TermDays = static_cast<int>(Round(terms.TermDays.Value()));
    s.IssueDate = terms.Dates.Issue;
    s.ReturnDate = terms.Dates.Return;
    s.Rows = ReportPaymentRows(schedule, terms);
    s.Commission = Round2(CommissionAmount(form));
    s.Calendar = CalendarUseOf(terms.Calendar, terms.Options.WeekendCheck,
                               DecodeDate(s.IssueDate).Year, DecodeDate(s.ReturnDate).Year);

    int64_t principal = 0, interest = 0, paid = 0;
    std::vector<CashFlow> flows{{s.IssueDate, -s.Amount}, {s.IssueDate, s.Commission}};
    bool anyPayment = false;
    for (const PaymentRow& row : s.Rows) {
        principal += Kopecks(row.Principal);
        interest += Kopecks(row.Interest);
        paid += Kopecks(row.Total);
        if (row.Total == 0)
            continue;
        flows.push_back({row.Date, row.Total});
        if (!anyPayment)
            s.FirstPayment = row.Total;
        s.LargestPayment = anyPayment ? std::max(s.LargestPayment, row.Total) : row.Total;
        s.SmallestPayment = anyPayment ? std::min(s.SmallestPayment, row.Total) : row.Total;
        anyPayment = true;
    }
    s.TotalPrincipal = Roubles(principal);
    s.TotalInterest = Roubles(interest);
    s.TotalPaid = Roubles(paid);
    const int64_t commission = Kopecks(s.Commission);
    s.Overpayment = Roubles(paid + commission - Kopecks(s.Amount));
    if (s.Amount != 0)
        s.OverpaymentPercent = s.Overpayment / s.Amount * 100;
    s.FullCostAmount = Roubles(interest + commission);
    if (const auto percent = FullCostPercent(flows, s.IssueDate))
        s.FullCostPercent = RoundFullCostPercent(*percent);
    s.Charges = SummarizeCharges(ChargesBasisOf(s), form.Calc.Charges);
    return s;
}

ChargesBasis ChargesBasisOf(const DealSummary& s)
{
    return {s.Amount,        s.IssueDate,      s.ReturnDate,      s.Commission,
            s.TotalInterest, s.FullCostAmount, s.FullCostPercent, &s.Rows};
}

std::optional<long double> CheckedFullCostPercent(const DealSummary& summary)
{
    return CheckedFullCostPercent(summary.Charges, summary.FullCostPercent);
}

std::vector<std::string> CapWarnings(const DealSummary& summary)
{
    return CapWarnings(summary.Charges, summary.FullCostPercent);
}
