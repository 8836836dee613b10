#pragma once
// The deal's summary above the report: what was lent and for how long, what it costs in
// interest and commission, the overpayment, the full cost of credit, the largest and the
// smallest payment. Each figure's label is named (SummaryAmount, ...) for tests. Under them,
// only while a production calendar moved the dates, its years and those it does not cover.
#include "cost/deal_summary.h"

#include <QWidget>

class QLabel;

class DealSummaryPanel : public QWidget {
public:
    explicit DealSummaryPanel(QWidget* parent = nullptr);
    void Show(const DealSummary& summary);

    // The figures as "caption: value" lines, in the panel's order, for printing.
    QStringList Lines() const;

private:
    struct Figure {
        QLabel* Caption;
        QLabel* Value;
    };
    std::vector<Figure> figures_;
    QLabel* calendar_;
};
