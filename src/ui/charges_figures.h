#pragma once
// What the deal's summary says of its fees and of the legal caps, figure by figure: the full
// cost with the fees and the fees' total while the deal has fees; the cap, the margin to it
// and, for a deal returned within a year, its charges against their limit while a market
// value is entered. Apart from them, the lines the user must not miss: each cap passed, and
// what the deal as it stands cannot have.
#include "cost/deal_summary.h"

#include <QStringList>
#include <vector>

struct ChargesFigure {
    const char* ObjectName;
    QString Caption;
    QString Value;
    bool StartsGroup = false;  // the first of the fees' figures, or of the caps'
};

// None for a deal without fees or a market value.
std::vector<ChargesFigure> ChargesFigures(const DealSummary& summary);

// The refusal, then the warnings, each as one line; none for a deal within its caps.
QStringList ChargesAlerts(const DealSummary& summary);
