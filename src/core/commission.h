#pragma once
#include "form/t_form1.h"

#include <optional>
#include <string>

// Writes the commission amount into Edit8: amount x per cent / 100, then rounded to kopecks
// (the field is read back and rounded, as the window shows it). Throws EConvertError when
// the amount or the per cent is no number.
void UpdateCommissionAmount(TForm1& form);

// The text UpdateCommissionAmount leaves in Edit8, worked out in whole kopecks without the
// general format's round trip; nullopt where that could round differently (within a hair of
// half a kopeck, beyond 15 digits, not finite), which the round trip then decides.
std::optional<std::string> CommissionTextInKopecks(long double amount, long double percent);
