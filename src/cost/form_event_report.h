#pragma once
// The events of the deal the window last calculated, worked out for its report window: the
// outcome and its report text, or why the events cannot be worked into the deal.
#include "cost/event_outcome.h"
#include "platform/cp1251_text.h"

#include <optional>
#include <string>

struct FormEventReport {
    std::optional<EventsOutcome> Outcome;
    Cp1251Text Text;      // the report after the events, when there is an outcome
    std::string Refusal;  // why there is none
};

// None when the form has no events or no finished calculation. Reads the form's fields as
// the calculation did; throws EConvertError when one cannot be read.
std::optional<FormEventReport> EventReportOfForm(const TForm1& form);
