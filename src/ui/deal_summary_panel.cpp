#include "ui/deal_summary_panel.h"

#include "ui/charges_figures.h"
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
constexpr size_t FullCostFigure = 6;

int RowsOf(size_t figures)
{
    return (static_cast<int>(figures) + FiguresPerRow - 1) / FiguresPerRow;
}

QLabel* SelectableLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void ShowValue(const QLabel& caption, QLabel& value, const QString& text)
{
    value.setText(text);
    // A screen reader reads the figure with its caption, as one.
    value.setAccessibleName(caption.text() + " " + text);
}

}  // namespace

DealSummaryPanel::DealSummaryPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName("DealSummaryPanel");
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(6, 4, 6, 4);
    grid_->setHorizontalSpacing(12);
    for (const FigureName& name : Figures)
        figures_.push_back(AddFigure(name.ObjectName, QString::fromUtf8(name.Caption),
                                     static_cast<int>(figures_.size())));
    for (int column = 1; column < FiguresPerRow * 2; column += 2)
        grid_->setColumnStretch(column, 1);
    calendar_ = SelectableLabel(this);
    calendar_->setObjectName("SummaryCalendar");
    calendar_->setWordWrap(true);
    calendar_->hide();
    grid_->addWidget(calendar_, RowsOf(figures_.size()), 0, 1, FiguresPerRow * 2);
}

DealSummaryPanel::Figure DealSummaryPanel::AddFigure(const char* objectName, const QString& caption,
                                                     int index)
{
    auto* captionLabel = new QLabel(caption + ":", this);
    auto* value = SelectableLabel(this);
    value->setObjectName(objectName);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    const int row = index / FiguresPerRow, column = index % FiguresPerRow * 2;
    grid_->addWidget(captionLabel, row, column, Qt::AlignRight);
    grid_->addWidget(value, row, column + 1, Qt::AlignLeft);
    return {captionLabel, value};
}

void DealSummaryPanel::Show(const DealSummary& s)
{
    const QString overpayment =
        RoublesText(s.Overpayment) +
        (s.OverpaymentPercent ? " (" + PercentText(*s.OverpaymentPercent, 2) + " от суммы)"
                              : QString());
    const QString values[] = {
        RoublesText(s.Amount),
        QString::number(s.TermDays) + " дн.",
        RoublesText(s.TotalInterest),
        RoublesText(s.Commission),
        RoublesText(s.TotalPaid),
        overpayment,
        FullCostText(s.FullCostPercent, s.FullCostAmount),
        RoublesText(s.LargestPayment),
        RoublesText(s.SmallestPayment),
    };
    // Beside the full cost with the fees, the plain one says it leaves them out.
    figures_[FullCostFigure].Caption->setText(s.Charges.Fees ? "ПСК без платежей:" : "ПСК:");
    for (size_t i = 0; i < figures_.size(); ++i)
        ShowValue(*figures_[i].Caption, *figures_[i].Value, values[i]);
    ShowCharges(s);
    calendar_->setText(s.Calendar ? ToQt(CalendarNote(*s.Calendar)) : QString());
    calendar_->setVisible(s.Calendar.has_value());
}

void DealSummaryPanel::ShowCharges(const DealSummary& s)
{
    for (const Figure& figure : charges_) {
        delete figure.Caption;
        delete figure.Value;
    }
    charges_.clear();
    qDeleteAll(alerts_);
    alerts_.clear();

    // The charges' figures go on in the rows of the others, each group from a row of its
    // own; then each alert has a row.
    size_t place = figures_.size();
    for (const ChargesFigure& figure : ChargesFigures(s)) {
        if (figure.StartsGroup)
            place = static_cast<size_t>(RowsOf(place) * FiguresPerRow);
        charges_.push_back(AddFigure(figure.ObjectName, figure.Caption, static_cast<int>(place++)));
        ShowValue(*charges_.back().Caption, *charges_.back().Value, figure.Value);
    }
    int row = RowsOf(place);
    for (const QString& text : ChargesAlerts(s)) {
        auto* alert = SelectableLabel(this);
        alert->setObjectName("SummaryAlert");
        alert->setWordWrap(true);
        alert->setText(text);
        alert->setAccessibleName(text);
        QFont bold = alert->font();
        bold.setBold(true);
        alert->setFont(bold);
        QPalette red = alert->palette();
        red.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x00));
        alert->setPalette(red);
        grid_->addWidget(alert, row++, 0, 1, FiguresPerRow * 2);
        alert->show();
        alerts_.push_back(alert);
    }
    for (const Figure& figure : charges_) {
        figure.Caption->show();
        figure.Value->show();
    }
    grid_->removeWidget(calendar_);
    grid_->addWidget(calendar_, row, 0, 1, FiguresPerRow * 2);
}

QStringList DealSummaryPanel::Lines() const
{
    QStringList lines;
    for (const auto* group : {&figures_, &charges_})
        for (const Figure& f : *group)
            lines << f.Caption->text() + " " + f.Value->text();
    for (const QLabel* alert : alerts_)
        lines << alert->text();
    if (!calendar_->text().isEmpty())
        lines << calendar_->text();
    return lines;
}
