#include "supervision/readiness.h"

#include "core/loan_terms.h"
#include "core/manual_balance.h"

#include <string>

namespace {

// Everything the terms check's messages show, written out only when it is compared or
// kept, which a tick with nothing reported never needs. Never empty: the separators are
// there whatever the fields hold.
std::string TermsInputText(const DealTerms& terms)
{
    const DealDates& d = terms.Dates;
    return DateToStr(d.Issue) + '\x1f' + DateToStr(d.Return) + '\x1f' +
           DateToStr(d.FirstRepayment) + '\x1f' + terms.DeferralText + '\x1f' +
           terms.Rate.Text() + '\x1f' + terms.TermDays.Text();
}

}  // namespace

bool CheckTermsOnTick(TForm1& form, const DealTerms& terms)
{
    CalcState& calc = form.Calc;
    const bool reported =
        !calc.ReportedTermsInput.empty() && TermsInputText(terms) == calc.ReportedTermsInput;
    if (reported ? CheckLoanTermsQuietly(calc, terms)
                 : CheckLoanTerms(calc, form.host, terms, 1)) {
        calc.ReportedTermsInput.clear();
        return true;
    }
    calc.ReportedTermsInput = TermsInputText(terms);
    ShowReadiness(form, false);
    return false;
}

bool DataReady(TForm1& form)
{
    const DealTerms terms = ReadDealTerms(form, ManualAmountsReading::Skip);
    return CheckLoanTerms(form.Calc, form.host, terms, 0) && !terms.Borrower.empty() &&
           CheckManualBalance(form, terms, 0);
}

void ShowReadiness(TForm1& form, bool ready)
{
    TImage& indicator = form.Image2;
    indicator.Cursor = ready ? TCursor::Hand : TCursor::NoDrop;
    indicator.Hint = ready ? ReadyHint : NotReadyHint;
    indicator.Enabled = ready;
}
