#pragma once
#include "form/t_form1.h"

#include <string>
#include <vector>

// The report's header: the deal's terms and options as the window shows them, down to the
// rule above the table, appended as the report file holds it (Windows-1251, CR LF).
void AppendReportHeader(TForm1& form, std::string& out);
// The same lines as UTF-8, without line ends.
std::vector<std::string> ReportHeaderLines(TForm1& form);
