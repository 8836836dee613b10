#pragma once
// The deal's summary above the report: what was lent and for how long, what it costs in
// interest and commission, the overpayment, the full cost of credit, the largest and the
// smallest payment. Each figure's label is named (SummaryAmount, ...) for tests. Under them,
// only while the deal has fees or a market value, the figures of its fees and caps
// (charges_figures.h) and in red each line that needs the user's eye; then, only while a
// production calendar moved the dates, its years and those it does not cover. Three
// figures a row where the width allows, else two or one: the panel asks for three but makes
// do with the width of one.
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
    int FiguresPerRow() const { return perRow_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Figure {
        QLabel* Caption;
        QLabel* Value;
    };
    Figure AddFigure(const char* objectName, const QString& caption);
    void ShowCharges(const DealSummary& summary);
    // Puts every figure and line in its place for `perRow` figures a row.
    void Place(int perRow);
    // The most figures a row, of three, whose columns fit in `width`.
    int FittingPerRow(int width) const;
    // The width that `perRow` figures a row take.
    int WidthFor(int perRow) const;

    QGridLayout* grid_;
    std::vector<Figure> figures_;
    std::vector<Figure> charges_;
    std::vector<bool> chargesGroupStarts_;  // of each of charges_
    std::vector<QLabel*> alerts_;
    QLabel* calendar_;
    int perRow_ = 3;
};
