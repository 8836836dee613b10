#pragma once
#include "form/t_form1.h"

#include <string>
#include <vector>

class ReportFile;

// The whole report, header, table and repayment list, as UTF-8 lines without line ends.
// Reads the window and the finished calculation; writes only the writer's own working
// values of CalcState (pass flag, list line, report totals).
std::vector<std::string> ComposeReport(TForm1& form);

// Writes the report into a created report file; false at the first failed write, after
// which nothing more is written.
bool WriteReport(TForm1& form, ReportFile& file);
