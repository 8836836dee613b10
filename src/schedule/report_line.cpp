#include "schedule/report_line.h"

#include <stdexcept>

void ReportLine::Overflow() { throw std::length_error("a report line longer than its room"); }
