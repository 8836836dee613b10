#include "ui/deal_summary_panel.h"

#include "ui/cost_text.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>

namespace {

struct FigureName {
    const char* ObjectName;
    const char* Caption;
};

constexpr FigureName Figures[] = {
    {"SummaryAmount", "Сумма кредита"},
    {"SummaryTerm", "Срок"},
    {"SummaryInterest", "Проценты"},
    {"SummaryCommission", "Комиссия"},
    {"SummaryPaid", "Всего выплачено"},
    {"SummaryOverpayment", "Переплата"},
    {"SummaryFullCost", "ПСК"},
    {"SummaryLargest", "Наибольший платёж"},
    {"SummarySmallest", "Наименьший платёж"},
};
constexpr int FiguresPerRow = 3;

}  // namespace

DealSummaryPanel::DealSummaryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("DealSummaryPanel");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(12);
    int index = 0;
    for (const FigureName& name : Figures) {
        auto* caption = new QLabel(QString::fromUtf8(name.Caption) + ":", this);
        auto* value = new QLabel(this);
        value->setObjectName(name.ObjectName);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        const int row = index / FiguresPerRow, column = index % FiguresPerRow * 2;
        grid->addWidget(caption, row, column, Qt::AlignRight);
        grid->addWidget(value, row, column + 1, Qt::AlignLeft);
        figures_.push_back({caption, value});
        ++index;
    }
    for (int column = 1; column < FiguresPerRow * 2; column += 2)
        grid->setColumnStretch(column, 1);
    calendar_ = new QLabel(this);
    calendar_->setObjectName("SummaryCalendar");
    calendar_->setWordWrap(true);
    calendar_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    calendar_->hide();
    grid->addWidget(calendar_, (index + FiguresPerRow - 1) / FiguresPerRow, 0, 1,
                    FiguresPerRow * 2);
}

void DealSummaryPanel::Show(const DealSummary& s)
{
    const QString overpayment =
        RoublesText(s.Overpayment) +
        (s.OverpaymentPercent ? " (" + PercentText(*s.OverpaymentPercent, 2) + " от суммы)"
                              : QString());
    const QString fullCost =
        (s.FullCostPercent ? PercentText(*s.FullCostPercent, 3) + " годовых" : QString("—")) +
        ", " + RoublesText(s.FullCostAmount);
    const QString values[] = {
        RoublesText(s.Amount),
        QString::number(s.TermDays) + " дн.",
        RoublesText(s.TotalInterest),
        RoublesText(s.Commission),
        RoublesText(s.TotalPaid),
        overpayment,
        fullCost,
        RoublesText(s.LargestPayment),
        RoublesText(s.SmallestPayment),
    };
    for (size_t i = 0; i < figures_.size(); ++i) {
        figures_[i].Value->setText(values[i]);
        // A screen reader reads the figure with its caption, as one.
        figures_[i].Value->setAccessibleName(figures_[i].Caption->text() + " " + values[i]);
    }
    calendar_->setText(s.Calendar ? ToQt(CalendarNote(*s.Calendar)) : QString());
    calendar_->setVisible(s.Calendar.has_value());
}

QStringList DealSummaryPanel::Lines() const
{
    QStringList lines;
    for (const Figure& f : figures_)
        lines << f.Caption->text() + " " + f.Value->text();
    if (!calendar_->text().isEmpty())
        lines << calendar_->text();
    return lines;
}
