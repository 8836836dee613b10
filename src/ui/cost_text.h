#pragma once
// Figures of the deal's cost as the window writes them: Russian digit grouping and the
// decimal comma.
#include <QString>

// "1 234 567,89"
QString MoneyText(long double roubles);

// "1 234 567,89 руб."
QString RoublesText(long double roubles);

// "12,345 %" with the given decimals.
QString PercentText(long double percent, int decimals);
