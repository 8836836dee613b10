#include "core/deal_checks.h"

#include "core/loan_terms.h"
#include "core/manual_balance.h"

bool CheckDealWithMessages(TForm1& form)
{
    if (!CheckLoanTerms(form, 1))
        return false;
    form.Calc.EventsEnabled = 0;
    if (!CheckManualBalance(form, 1)) {
        form.Calc.EventsEnabled = 1;
        return false;
    }
    return true;
}
