#pragma once
#include "form/t_form1.h"

#include <string>
#include <vector>

// The whole report, header, table and repayment list, as UTF-8 lines without line ends.
// Reads the window and the finished calculation; writes only the writer's own working
// values of CalcState (pass flag, list line, report totals).
std::vector<std::string> ComposeReport(TForm1& form);

// The same report as the report file holds it: Windows-1251, CR LF after every line.
std::string ComposeReportBytes(TForm1& form);
