#pragma once
#include "form/t_form1.h"
#include "platform/cp1251_text.h"

#include <string>
#include <vector>

// The whole report, header, table and repayment list, as the report file holds it:
// Windows-1251, CR LF after every line. Reads the window and the finished calculation;
// writes only the writer's own working values of CalcState (pass flag, report totals).
Cp1251Text ComposeReportBytes(TForm1& form);

// The same report as UTF-8 lines without line ends.
std::vector<std::string> ComposeReport(TForm1& form);
