#include "ui/deal_summary_panel.h"

#include "ui/charges_figures.h"
#include "ui/cost_text.h"
#include "ui/qt_text.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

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
constexpr int MostFiguresPerRow = 3;
constexpr size_t FullCostFigure = 6;

int RowsOf(size_t figures, int perRow) { return (static_cast<int>(figures) + perRow - 1) / perRow; }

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
        figures_.push_back(AddFigure(name.ObjectName, QString::fromUtf8(name.Caption)));
    calendar_ = SelectableLabel(this);
    calendar_->setObjectName("SummaryCalendar");
    calendar_->setWordWrap(true);
    calendar_->hide();
    Place(perRow_);
}

DealSummaryPanel::Figure DealSummaryPanel::AddFigure(const char* objectName, const QString& caption)
{
    auto* captionLabel = new QLabel(caption + ":", this);
    auto* value = SelectableLabel(this);
    value->setObjectName(objectName);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    return {captionLabel, value};
}

void DealSummaryPanel::Place(int perRow)
{
    perRow_ = perRow;
    for (const auto* group : {&figures_, &charges_})
        for (const Figure& f : *group) {
            grid_->removeWidget(f.Caption);
            grid_->removeWidget(f.Value);
        }
    const auto put = [&](const Figure& f, size_t place) {
        const int row = static_cast<int>(place) / perRow;
        const int column = static_cast<int>(place) % perRow * 2;
        grid_->addWidget(f.Caption, row, column, Qt::AlignRight);
        grid_->addWidget(f.Value, row, column + 1, Qt::AlignLeft);
    };
    size_t place = 0;
    for (const Figure& f : figures_)
        put(f, place++);
    // The charges' figures go on in the rows of the others, each group from a row of its
    // own; then each line has a row.
    for (size_t i = 0; i < charges_.size(); ++i) {
        if (chargesGroupStarts_[i])
            place = static_cast<size_t>(RowsOf(place, perRow) * perRow);
        put(charges_[i], place++);
    }
    int row = RowsOf(place, perRow);
    for (QLabel* alert : alerts_) {
        grid_->removeWidget(alert);
        grid_->addWidget(alert, row++, 0, 1, perRow * 2);
    }
    grid_->removeWidget(calendar_);
    grid_->addWidget(calendar_, row, 0, 1, perRow * 2);
    for (int column = 0; column < MostFiguresPerRow * 2; ++column)
        grid_->setColumnStretch(column, column % 2 == 1 && column < perRow * 2 ? 1 : 0);
    updateGeometry();
}

int DealSummaryPanel::FittingPerRow(int width) const
{
    for (int perRow = MostFiguresPerRow; perRow > 1; --perRow)
        if (WidthFor(perRow) <= width)
            return perRow;
    return 1;
}

int DealSummaryPanel::WidthFor(int perRow) const
{
    std::vector<int> captions(static_cast<size_t>(perRow)), values(captions.size());
    size_t place = 0;
    const auto measure = [&](const Figure& f) {
        const size_t column = place++ % captions.size();
        captions[column] = std::max(captions[column], f.Caption->sizeHint().width());
        values[column] = std::max(values[column], f.Value->sizeHint().width());
    };
    for (const Figure& f : figures_)
        measure(f);
    for (size_t i = 0; i < charges_.size(); ++i) {
        if (chargesGroupStarts_[i])
            place = static_cast<size_t>(RowsOf(place, perRow) * perRow);
        measure(charges_[i]);
    }
    const QMargins margins = grid_->contentsMargins();
    int width = margins.left() + margins.right() + grid_->horizontalSpacing() * (perRow * 2 - 1);
    for (size_t column = 0; column < captions.size(); ++column)
        width += captions[column] + values[column];
    return width;
}

QSize DealSummaryPanel::minimumSizeHint() const
{
    // One figure a row is as narrow as the panel goes; the window's width then decides.
    return {WidthFor(1), QWidget::minimumSizeHint().height()};
}

void DealSummaryPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int perRow = FittingPerRow(width());
    if (perRow != perRow_)
        Place(perRow);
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
    // Unshown, the panel asks for its widest placement, which the window then may narrow.
    Place(isVisible() ? FittingPerRow(width()) : MostFiguresPerRow);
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

    chargesGroupStarts_.clear();
    for (const ChargesFigure& figure : ChargesFigures(s)) {
        charges_.push_back(AddFigure(figure.ObjectName, figure.Caption));
        chargesGroupStarts_.push_back(figure.StartsGroup);
        ShowValue(*charges_.back().Caption, *charges_.back().Value, figure.Value);
    }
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
        alert->show();
        alerts_.push_back(alert);
    }
    for (const Figure& figure : charges_) {
        figure.Caption->show();
        figure.Value->show();
    }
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
