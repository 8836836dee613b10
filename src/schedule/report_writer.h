#pragma once
#include "form/calculated_schedule.h"
#include "form/t_form1.h"
#include "platform/cp1251_text.h"
#include "terms/deal_terms.h"

#include <string>
#include <vector>

// The whole report, header, table and repayment list, as the report file holds it:
// Windows-1251, CR LF after every line: the schedule calculated from `terms`, and of the
// window the option captions, the commission amount and today's date.
Cp1251Text ComposeReportBytes(const TForm1& form, const DealTerms& terms,
                              const CalculatedSchedule& schedule);
// The same for the deal the window holds now and its LastSchedule, which it needs.
Cp1251Text ComposeReportBytes(const TForm1& form);

// The same report as UTF-8 lines without line ends.
std::vector<std::string> ComposeReport(const TForm1& form);
