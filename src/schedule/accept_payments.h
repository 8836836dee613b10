#pragma once
#include "form/t_form1.h"

// Fills the hand-entered grid with the schedule the program would compute itself (the
// even split: the grid is never open with the annuity), as a starting point for editing:
// number, date and principal of every payment, rows below emptied. The balance line's
// row keeps its contents for the tick to rewrite. Amounts the user typed that the plan
// would change are replaced only after a Yes to the question.
void AcceptPayments(TForm1& form);

// The accept-payments button.
void SpeedButton3Click(TForm1& form);
