#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

// While the hand-entered schedule is open: numbers and dates the grid's rows from the
// computed payment dates, tidies the typed amounts, writes the balance row under them and
// empties every row below it. Needs a successful CheckLoanTerms just before; a single
// payment gets no rows. Throws EConvertError for an amount cell that is no number. The
// cells are read as they stand, not from `terms`: the mirror rewrites them.
void MirrorManualSchedule(TForm1& form, const DealTerms& terms);
// The same for the deal the window holds now.
void MirrorManualSchedule(TForm1& form);
