#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

// The two checks a command runs before it uses the deal: the loan terms, then the balance
// of a hand-entered schedule, each reporting in its own box. On false the form is usable
// again (EventsEnabled set); on true EventsEnabled is clear and the caller sets it.
bool CheckDealWithMessages(TForm1& form, const DealTerms& terms);
// The same on the deal the window holds now.
bool CheckDealWithMessages(TForm1& form);
