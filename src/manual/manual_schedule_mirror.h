#pragma once
#include "form/t_form1.h"

// While the hand-entered schedule is open: numbers and dates the grid's rows from the
// computed payment dates, tidies the typed amounts, writes the balance row under them and
// empties every row below it. Needs a successful CheckLoanTerms just before; a single
// payment gets no rows. Throws EConvertError for an amount cell that is no number.
void MirrorManualSchedule(TForm1& form);
