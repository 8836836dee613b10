#pragma once
#include "form/t_form1.h"

#include <string>
#include <vector>

// The report's header lines: the deal's terms and options as the window shows them, down
// to the rule above the table. UTF-8, without line ends.
std::vector<std::string> ReportHeaderLines(TForm1& form);
