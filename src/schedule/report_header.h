#pragma once
#include "form/calculated_schedule.h"
#include "form/t_form1.h"
#include "terms/deal_terms.h"

#include <string>
#include <vector>

// The report's header: the deal's terms and options as the window shows them (the option
// captions and the commission amount are the window's) and the schedule's share or annuity
// payment, down to the rule above the table, appended as the report file holds it
// (Windows-1251, CR LF).
void AppendReportHeader(const TForm1& form, const DealTerms& terms,
                        const CalculatedSchedule& schedule, std::string& out);
// The same lines as UTF-8, without line ends, for the deal the window holds now.
std::vector<std::string> ReportHeaderLines(const TForm1& form, const CalculatedSchedule& schedule);
