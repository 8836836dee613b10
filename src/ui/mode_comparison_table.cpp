#include "ui/mode_comparison_table.h"

#include "ui/cost_text.h"

#include <QHeaderView>

namespace {

// Sums in roubles.
const QStringList Headers = {"Режим расчета", "Проценты",   "Всего выплачено",
                             "1-й платеж",    "Наибольший", "ПСК"};

QStringList Cells(const ModeOutcome& o)
{
    const QString mark = o.Current ? "► " : "";
    QStringList cells{mark + QString::fromUtf8(CalculationModeName(o.Mode))};
    if (!o.Summary)
        return cells << "—"
                     << "—"
                     << "—"
                     << "—"
                     << "—";
    const DealSummary& s = *o.Summary;
    return cells << MoneyText(s.TotalInterest) << MoneyText(s.TotalPaid)
                 << MoneyText(s.FirstPayment) << MoneyText(s.LargestPayment)
                 << (s.FullCostPercent ? PercentText(*s.FullCostPercent, 3) : "—");
}

}  // namespace

ModeComparisonTable::ModeComparisonTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName("ModeComparisonTable");
    setAccessibleName("Режимы расчета");
    setAccessibleDescription("Проценты, выплаты и ПСК этой сделки в каждом режиме расчета; "
                             "текущий режим отмечен");
    setColumnCount(static_cast<int>(Headers.size()));
    setHorizontalHeaderLabels(Headers);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab and Ctrl+Tab leave the table, so the keyboard reaches the tabs after it.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // The figures keep beside the names; the names take what width is left.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

void ModeComparisonTable::Show(const std::vector<ModeOutcome>& outcomes)
{
    setRowCount(static_cast<int>(outcomes.size()));
    for (int row = 0; row < rowCount(); ++row) {
        const ModeOutcome& o = outcomes[static_cast<size_t>(row)];
        const QStringList cells = Cells(o);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            QFont font = item->font();
            font.setBold(o.Current);
            item->setFont(font);
            if (!o.Summary)
                item->setToolTip(QString::fromStdString(o.Refusal));
            setItem(row, column, item);
        }
    }
}
