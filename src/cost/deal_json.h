#pragma once
// The calculated deal as JSON for other programs: the summary with the full cost of
// credit and the schedule's rows; dates in ISO 8601, amounts as decimal strings with two
// decimals (so no reader rounds them through binary floating point). The fields are
// described in docs/report.schema.json. Written by hand: the standard library has no
// JSON, and the report tool stays free of Qt.
#include "cost/deal_summary.h"
#include "cost/event_outcome.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr int DealJsonVersion = 1;

// One JSON object, UTF-8, ending with a line end. `mode` is the calculation mode's name,
// none for a hand-entered schedule. With `events`, an "events" member holds the deal's
// events, the schedule after them and what they save; without, there is none. A summary
// with fees (`fees`, the deal's list) or a cap has them in "fees" and "cap", and each row
// the fees of its period; without, neither is there.
std::string DealJson(const std::string& borrower, const std::optional<std::string>& mode,
                     const DealSummary& summary, const EventsOutcome* events = nullptr,
                     const std::vector<DealFee>& fees = {});
