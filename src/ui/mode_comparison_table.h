#pragma once
// The deal under each calculation mode, one row each: total interest, total paid, the
// first and the largest payment (in roubles) and the full cost of credit. The user's mode is marked
// with an arrow and bold type; a mode the deal's terms refuse shows a dash, its reason
// in the tooltip.
#include "cost/mode_comparison.h"

#include <QTableWidget>

class ModeComparisonTable : public QTableWidget {
public:
    explicit ModeComparisonTable(QWidget* parent = nullptr);
    void Show(const std::vector<ModeOutcome>& outcomes);
};
