#include "supervision/readiness.h"

#include "core/loan_terms.h"
#include "core/manual_balance.h"

namespace {

// Everything the terms check's messages show.
std::string TermsInput(const TForm1& form)
{
    return DateToStr(form.DateTimePicker1.Date) + '\x1f' + DateToStr(form.DateTimePicker2.Date) +
           '\x1f' + DateToStr(form.DateTimePicker3.Date) + '\x1f' + form.Edit3.Text() + '\x1f' +
           form.Edit4.Text() + '\x1f' + form.Edit5.Text();
}

}  // namespace

bool CheckTermsOnTick(TForm1& form)
{
    CalcState& calc = form.Calc;
    const std::string input = TermsInput(form);
    const bool reported = input == calc.ReportedTermsInput;
    if (reported ? CheckLoanTermsQuietly(form) : CheckLoanTerms(form, 1)) {
        calc.ReportedTermsInput.clear();
        return true;
    }
    calc.ReportedTermsInput = input;
    ShowReadiness(form, false);
    return false;
}

bool DataReady(TForm1& form)
{
    return CheckLoanTerms(form, 0) && !form.Edit1.Text().empty() && CheckManualBalance(form, 0);
}

void ShowReadiness(TForm1& form, bool ready)
{
    TImage& indicator = form.Image2;
    indicator.Cursor = ready ? TCursor::Hand : TCursor::NoDrop;
    indicator.Hint = ready ? ReadyHint : NotReadyHint;
    indicator.Enabled = ready;
}
