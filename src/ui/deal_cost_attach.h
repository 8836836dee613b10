#pragma once
// Puts the deal's cost in the report window: the summary above the text, the charts and the
// modes side by side as tabs, their page printed after the report, the fees of each row in
// the CSV when the deal has fees. Filled from the form's calculation each time a report is
// shown.
#include "form/t_form1.h"

class ReportWindow;

void AttachDealCost(ReportWindow& window, const TForm1& form);
