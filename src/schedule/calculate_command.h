#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

// Calculate and prepare for printing: the whole schedule from the window's terms, in the
// hand-entered, annuity or even-split mode, then the report file, opened in the desktop's
// text viewer. EventsEnabled is set again on every way out after the terms are accepted.
void SpeedButton6Click(TForm1& form);

// The calculation itself, from the day counts to the year totals, in the deal's mode: the
// schedule of `terms`. Needs CheckLoanTerms (and, with the grid open, CheckManualBalance) to
// have passed on the same terms; leaves the work fields of `calc` as the steps do.
CalculatedSchedule ComputeSchedule(CalcState& calc, const DealTerms& terms);
// The same on the deal the window holds now, kept as the window's LastSchedule.
const CalculatedSchedule& ComputeSchedule(TForm1& form);

// What every calculation runs, in the window, the report tool and the comparison of modes:
// the checks, each refusal in its box, then the schedule, kept as the window's LastSchedule.
// nullptr when refused (the form is usable again, and keeps no schedule); otherwise
// EventsEnabled is clear and the caller sets it.
const CalculatedSchedule* CheckAndComputeSchedule(TForm1& form, const DealTerms& terms);

// The tool-bar button and the readiness picture run the calculation; the accept-payments
// button fills the grid.
void BindScheduleCommands(TForm1& form);
