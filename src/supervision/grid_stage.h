#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

// The tick's stages right after a passed terms check: the mirror of the hand-entered
// schedule, then the readiness indicator. The calculation state as that check left it is
// kept and put back, instead of checking the same terms a second time. When neither the
// dates, the options, the name, the amount nor any cell changed since a mirror that changed
// nothing, its results and the balance check's are taken as they were (ManualGridMemo).
// `terms` is the deal the terms check passed.
void MirrorAndShowReadiness(TForm1& form, const DealTerms& terms);
