#include "supervision/readiness.h"

#include "core/loan_terms.h"
#include "core/manual_balance.h"

#include <array>
#include <string>

namespace {

// Everything the terms check's messages show, taken before the check runs; written out
// only when it is compared or kept, which a tick with nothing reported never needs.
class TermsInput {
public:
    explicit TermsInput(const TForm1& form)
        : dates_{form.DateTimePicker1.Date, form.DateTimePicker2.Date, form.DateTimePicker3.Date},
          deferral_(form.Edit3.Text()),
          rate_(form.Edit4.Text()),
          term_(form.Edit5.Text())
    {
    }
    // Never empty: the separators are there whatever the fields hold.
    std::string Text() const
    {
        return DateToStr(dates_[0]) + '\x1f' + DateToStr(dates_[1]) + '\x1f' +
               DateToStr(dates_[2]) + '\x1f' + deferral_ + '\x1f' + rate_ + '\x1f' + term_;
    }

private:
    std::array<TDateTime, 3> dates_;
    std::string deferral_, rate_, term_;
};

}  // namespace

bool CheckTermsOnTick(TForm1& form)
{
    CalcState& calc = form.Calc;
    const TermsInput input(form);
    const bool reported =
        !calc.ReportedTermsInput.empty() && input.Text() == calc.ReportedTermsInput;
    if (reported ? CheckLoanTermsQuietly(form) : CheckLoanTerms(form, 1)) {
        calc.ReportedTermsInput.clear();
        return true;
    }
    calc.ReportedTermsInput = input.Text();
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
