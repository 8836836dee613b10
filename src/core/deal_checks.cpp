#include "core/deal_checks.h"

#include "core/loan_terms.h"
#include "core/manual_balance.h"

bool CheckDealWithMessages(TForm1& form, const DealTerms& terms)
{
    if (!CheckLoanTerms(form.Calc, form.host, terms, 1))
        return false;
    form.Calc.EventsEnabled = 0;
    if (!CheckManualBalance(form, terms, 1)) {
        form.Calc.EventsEnabled = 1;
        return false;
    }
    return true;
}

bool CheckDealWithMessages(TForm1& form)
{
    return CheckDealWithMessages(form, ReadDealTerms(form, ManualAmountsReading::Skip));
}
