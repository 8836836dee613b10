#pragma once
// The report of a deal's schedule after its events, in the report file's form
// (Windows-1251, CR LF): the deal's own header, the events, the table of every payment
// (an event's own row numbered 0, as a payment on the issue day is), its total, and what
// the events save, each way of taking the repayments side by side.
#include "cost/event_outcome.h"
#include "platform/cp1251_text.h"

Cp1251Text ComposeEventReport(const TForm1& form, const DealTerms& terms,
                              const CalculatedSchedule& schedule, const EventsOutcome& outcome);
