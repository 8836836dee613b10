#pragma once
#include "platform/controls.h"
#include "terms/deal_terms.h"

#include <optional>
#include <string>

// The commission amount as the commission field shows it: amount x per cent / 100 in the general
// format, that text read again and rounded to kopecks. Throws EConvertError when the amount or the
// per cent is no number.
std::string CommissionAmountText(const CommissionTerms& terms);

// Puts CommissionAmountText into the commission field (CommissionAmountField).
void UpdateCommissionAmount(TEdit& commissionField, const CommissionTerms& terms);

// The text CommissionAmountText gives, worked out in whole kopecks without the
// general format's round trip; nullopt where that could round differently (within a hair of
// half a kopeck, beyond 15 digits, not finite), which the round trip then decides.
std::optional<std::string> CommissionTextInKopecks(long double amount, long double percent);
