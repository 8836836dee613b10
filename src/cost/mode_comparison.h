#pragma once
// The same deal under each calculation mode the form allows, each computed on a form of
// its own made from a copy of the user's input; the user's form is only read.
#include "cost/deal_summary.h"

#include <optional>
#include <string>
#include <vector>

enum class CalculationMode {
    Annuity,
    EvenByPaymentsInterestOnPaymentDay,
    EvenByPaymentsInterestAtMonthEnd,
    EvenByDaysInterestOnPaymentDay,
    EvenByDaysInterestAtMonthEnd,
    MonthEndPayments,
};

inline constexpr CalculationMode AllCalculationModes[] = {
    CalculationMode::Annuity,
    CalculationMode::EvenByPaymentsInterestOnPaymentDay,
    CalculationMode::EvenByPaymentsInterestAtMonthEnd,
    CalculationMode::EvenByDaysInterestOnPaymentDay,
    CalculationMode::EvenByDaysInterestAtMonthEnd,
    CalculationMode::MonthEndPayments,
};

// The mode's name as the comparison shows it.
const char* CalculationModeName(CalculationMode mode);

// The mode the form's options choose; none while the hand-entered schedule is open.
std::optional<CalculationMode> CurrentCalculationMode(const TForm1& form);

struct ModeOutcome {
    CalculationMode Mode{};
    bool Current = false;
    std::optional<DealSummary> Summary;  // none when the deal cannot be calculated so
    std::string Refusal;                 // then what the form said, as its box would
};

// Every mode, in the order of AllCalculationModes. The principal rounding and every date
// and amount are the user's; the tick settles each variant as it would after the user's
// clicks, so the first repayment and the deferral follow the mode.
std::vector<ModeOutcome> CompareModes(const TForm1& form);
