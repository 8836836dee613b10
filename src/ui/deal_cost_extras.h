#pragma once
// What the report window shows beside the report text about the deal's cost: the summary
// above, the charts and the modes side by side in tabs, and one printed page with all
// three. Filled from the calculated form each time its report is shown.
#include "cost/fee_flows.h"
#include "form/t_form1.h"

#include <optional>
#include <vector>

class DealCharts;
class DealSummaryPanel;
class ModeComparisonTable;
class QPainter;
class QRectF;
class QWidget;

class DealCostExtras {
public:
    explicit DealCostExtras(QWidget* parent);

    DealSummaryPanel& Summary() const { return *summary_; }
    DealCharts& Charts() const { return *charts_; }
    ModeComparisonTable& Modes() const { return *modes_; }

    // Reads the form's finished calculation; the form is left as it is. False (and
    // nothing shown) when the form's figures cannot be read.
    bool Update(const TForm1& form);
    bool HasDeal() const { return hasDeal_; }
    // When the shown deal's fees fall due; none without fees.
    const std::optional<std::vector<FeeFlow>>& FeeFlows() const { return feeFlows_; }

    // The printed page: the summary, the modes and the two charts, within `body`.
    void PaintPage(QPainter& painter, const QRectF& body) const;

private:
    DealSummaryPanel* summary_;
    DealCharts* charts_;
    ModeComparisonTable* modes_;
    bool hasDeal_ = false;
    std::optional<std::vector<FeeFlow>> feeFlows_;
};
