#pragma once
// The last average market value of the full cost of credit the user accepted, kept in the
// user's settings: the next deal without a value of its own starts from it, as the market
// values change a few times a year and most deals of a user are of one category.
#include <QString>

// The remembered value as the market field shows it; empty when none was kept or what is
// kept is no market value.
QString RememberedMarketPercent();

void RememberMarketPercent(long double percent);
