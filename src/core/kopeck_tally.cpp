#include "core/kopeck_tally.h"

#include "core/whole_kopecks.h"

#include <cmath>

void KopeckTally::Add(double units, double amount)
{
    if (!carrying_) {
        total_ = KopeckSum(total_, amount);
        return;
    }
    const double carried = units_ + units;
    // Whole kopecks within the limit add to the chain's very total without a check.
    if (WithinWholeKopeckLimit(units_) && WithinWholeKopeckLimit(units) &&
        WithinWholeKopeckLimit(carried)) {
        units_ = carried;
        return;
    }
    // The check waits for the division, the next step does not.
    const long double rounded = KopeckSumUnits(KopeckValue(units_), amount);
    // A zero keeps its sign through KopeckValue: the carried one must have the chain's.
    if (rounded == carried && (carried != 0 || std::signbit(rounded) == std::signbit(carried))) {
        units_ = carried;
        return;
    }
    carrying_ = false;
    total_ = KopeckValue(rounded);
}
