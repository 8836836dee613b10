#pragma once
// Figures of the deal's cost as the window writes them: Russian digit grouping and the
// decimal comma.
#include <QString>
#include <optional>

// "1 234 567,89"
QString MoneyText(long double roubles);

// "1 234 567,89 руб."
QString RoublesText(long double roubles);

// "12,345 %" with the given decimals.
QString PercentText(long double percent, int decimals);

// The full cost of credit as the summary writes it: "12,345 % годовых, 1 234,56 руб.", a
// dash for the per cent of a deal that has none.
QString FullCostText(const std::optional<long double>& percent, long double roubles);
