#pragma once
// The deal's summary above the report: what was lent and for how long, what it costs in
// interest and commission, the overpayment, the full cost of credit, the largest and the
// smallest payment. Each figure's label is named (SummaryAmount, ...) for tests. Under them,
// only while the deal has fees or a market value, the figures of its fees and caps
// (charges_figures.h) and in red each line that needs the user's eye; then, only while a
// production calendar moved the dates, its years and those it does not cover.
#include "cost/deal_summary.h"

#include <QWidget>

class QGridLayout;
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
    Figure AddFigure(const char* objectName, const QString& caption, int index);
    void ShowCharges(const DealSummary& summary);

    QGridLayout* grid_;
    std::vector<Figure> figures_;
    std::vector<Figure> charges_;
    std::vector<QLabel*> alerts_;
    QLabel* calendar_;
};
