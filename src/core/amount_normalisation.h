#pragma once
#include <string>

// One tick's tidying of a typed amount: drops one leading zero (not that of "0,5"),
// keeps at most two decimals (",125" -> ",12", "12,345" -> "12,34"). The cut is placed by
// the text as it was before the zero went, so "012,345" needs two ticks to become "12,34".
// A point counts as the decimal comma and becomes one ("12.5" -> "12,5").
std::string NormaliseAmountOnce(const std::string& text);
