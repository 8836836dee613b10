#pragma once
// A running total of kopeck amounts that ends where the chain
// total = KopeckSum(total, amount), from +0, ends. In that chain every step waits for the
// division of the step before; here the total is carried in whole kopecks, one addition a
// step. Within WholeKopeckLimit that addition is the chain's step to the bit; beyond it
// every step is checked against the rounding it stands for. A step that differs (amounts
// far beyond any deal) ends the carrying: from there on the chain itself runs.
#include "core/money.h"

class KopeckTally {
public:
    // total = KopeckSum(total, KopeckValue(units)), for `units` from KopeckUnits.
    void Add(long double units) { Add(static_cast<double>(units), KopeckValue(units)); }
    // The same, with the units in a double and `value` the KopeckValue of them at hand.
    void Add(double units, double value);
    // The total as the chain has it after the amounts added so far.
    double Total() const { return carrying_ ? KopeckValue(units_) : total_; }
    // Whether a step differed, so that the chain itself runs from it on.
    bool Differed() const { return !carrying_; }

private:
    double units_ = 0;  // the total in whole kopecks (a double holds them), while carrying_
    double total_ = 0;  // the total once a step differed
    bool carrying_ = true;
};
