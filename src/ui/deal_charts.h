#pragma once
// Two charts of the calculated deal: the debt over time (falling at each payment), and the
// principal and interest of each payment stacked. Shown in a tab of the report window and
// painted on a printed page.
#include "cost/deal_summary.h"

#include <QWidget>

class QChart;
class QChartView;
class QPainter;

class DealCharts : public QWidget {
public:
    explicit DealCharts(QWidget* parent = nullptr);
    void Show(const DealSummary& summary);

    QChart& BalanceChart() const;
    QChart& PaymentsChart() const;

    // Both charts, one above the other, in `area`; independent of what the screen shows.
    void Paint(QPainter& painter, const QRectF& area) const;

private:
    QChartView* balance_;
    QChartView* payments_;
};
