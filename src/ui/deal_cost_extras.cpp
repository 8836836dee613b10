#include "ui/deal_cost_extras.h"

#include "cost/mode_comparison.h"
#include "platform/convert_error.h"
#include "ui/deal_charts.h"
#include "ui/deal_summary_panel.h"
#include "ui/mode_comparison_table.h"

#include <QFontDatabase>
#include <QPainter>

#include <numeric>

namespace {

// The modes table in columns as wide as their widest text; the font is made smaller when
// the columns would not fit the width.
qreal PaintTable(QPainter& painter, const ModeComparisonTable& table, const QRectF& area,
                 qreal lineHeight)
{
    const int columns = table.columnCount();
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF metrics(bold);
    const qreal gap = lineHeight / 2;
    std::vector<qreal> widths(static_cast<size_t>(columns), 0);
    for (int row = -1; row < table.rowCount(); ++row)
        for (int column = 0; column < columns; ++column) {
            const QString text = row < 0 ? table.horizontalHeaderItem(column)->text()
                                         : table.item(row, column)->text();
            qreal& width = widths[static_cast<size_t>(column)];
            width = std::max(width, metrics.horizontalAdvance(text) + gap);
        }
    const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    const qreal scale = std::min<qreal>(1, area.width() / total);
    QFont scaled = painter.font();
    scaled.setPixelSize(std::max(1, static_cast<int>(scaled.pixelSize() * scale)));
    painter.setFont(scaled);
    for (qreal& width : widths)
        width *= scale;
    // The figures keep to the right edge; the spare width goes to the names.
    widths[0] += area.width() - total * scale;
    const auto paintRow = [&](qreal y, bool isBold, const auto& textOf) {
        QFont font = painter.font();
        font.setBold(isBold);
        painter.setFont(font);
        qreal x = area.left();
        for (int column = 0; column < columns; ++column) {
            const qreal width = widths[static_cast<size_t>(column)];
            painter.drawText(QRectF(x, y, width, lineHeight),
                             column == 0 ? Qt::AlignLeft : Qt::AlignRight, textOf(column));
            x += width;
        }
    };
    qreal y = area.top();
    paintRow(y, true, [&](int column) { return table.horizontalHeaderItem(column)->text(); });
    for (int row = 0; row < table.rowCount(); ++row) {
        y += lineHeight;
        paintRow(y, table.item(row, 0)->font().bold(),
                 [&](int column) { return table.item(row, column)->text(); });
    }
    return y + lineHeight;
}

}  // namespace

DealCostExtras::DealCostExtras(QWidget* parent)
    : summary_(new DealSummaryPanel(parent)),
      charts_(new DealCharts(parent)),
      modes_(new ModeComparisonTable(parent))
{
}

bool DealCostExtras::Update(const TForm1& form)
{
    // Only a window that has calculated has a deal to show.
    hasDeal_ = false;
    feeFlows_.reset();
    if (!form.Calc.LastSchedule)
        return false;
    try {
        const DealSummary summary = SummarizeDeal(form, *form.Calc.LastSchedule);
        summary_->Show(summary);
        charts_->Show(summary);
        modes_->Show(CompareModes(form));
        if (summary.Charges.Fees)
            feeFlows_ = summary.Charges.Fees->Flows;
        hasDeal_ = true;
    } catch (const EConvertError&) {
        hasDeal_ = false;
    }
    return hasDeal_;
}

void DealCostExtras::PaintPage(QPainter& painter, const QRectF& body) const
{
    painter.save();
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(std::max(1, static_cast<int>(body.height() / 80)));
    painter.setFont(font);
    const qreal line = QFontMetricsF(font).lineSpacing();
    qreal y = body.top();
    const auto write = [&](const QString& text, bool bold) {
        QFont f = font;
        f.setBold(bold);
        painter.setFont(f);
        painter.drawText(QRectF(body.left(), y, body.width(), line), Qt::AlignLeft, text);
        painter.setFont(font);
        y += line;
    };
    write("Стоимость кредита", true);
    for (const QString& text : summary_->Lines())
        write(text, false);
    y += line;
    write("Режимы расчета", true);
    y = PaintTable(painter, *modes_, QRectF(body.left(), y, body.width(), 0), line) + line;
    painter.restore();
    if (y < body.bottom())
        charts_->Paint(painter, QRectF(body.left(), y, body.width(), body.bottom() - y));
}
