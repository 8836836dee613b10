#include "form/calc_state.h"

void CalcState::ClearPaymentDates() { SchedDate = {}; }

void CalcState::ClearChangeFlags()
{
    TermChanged = 0;
    DeferralChanged = 0;
    IssueDateChanged = 0;
    ReturnDateChanged = 0;
    FirstPaymentChanged = 0;
}
