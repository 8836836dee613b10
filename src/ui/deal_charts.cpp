#include "ui/deal_charts.h"

#include "ui/chart_date_axes.h"
#include "ui/cost_text.h"
#include "ui/qt_text.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPainter>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Serial day numbers count from 30.12.1899.
QDateTime DateTimeOf(TDateTime date)
{
    return QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(date)), QTime(0, 0));
}

QChartView* MakeView(const char* name, QWidget* parent)
{
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(220);
    // Reached by Tab, a chart is read out: its name and its description in words.
    view->setFocusPolicy(Qt::StrongFocus);
    return view;
}

void ClearChart(QChart& chart)
{
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

QValueAxis* RoublesAxis(qreal top)
{
    auto* axis = new QValueAxis;
    axis->setRange(0, top > 0 ? top : 1);
    axis->setLabelFormat("%.0f");
    axis->applyNiceNumbers();
    axis->setTitleText("руб.");
    return axis;
}

void ShowBalance(QChart& chart, const DealSummary& s)
{
    chart.setTitle("Задолженность по кредиту");
    auto* series = new QLineSeries;
    series->setName("Остаток основного долга");
    // Steps: the debt holds until a payment day and drops by that day's principal.
    qreal debt = static_cast<qreal>(s.Amount);
    series->append(static_cast<qreal>(DateTimeOf(s.IssueDate).toMSecsSinceEpoch()), debt);
    for (const PaymentRow& row : s.Rows) {
        const auto at = static_cast<qreal>(DateTimeOf(row.Date).toMSecsSinceEpoch());
        series->append(at, debt);
        debt = row.Balance - row.Principal;
        series->append(at, debt);
    }
    chart.addSeries(series);
    auto* time = new QDateTimeAxis;
    time->setFormat("MM.yyyy");
    chart.addAxis(time, Qt::AlignBottom);
    FitDateTicks(chart, *time, std::min<int>(static_cast<int>(s.Rows.size()) + 1, 13));
    auto* money = RoublesAxis(static_cast<qreal>(s.Amount));
    chart.addAxis(money, Qt::AlignLeft);
    series->attachAxis(time);
    series->attachAxis(money);
}

void ShowPayments(QChart& chart, const DealSummary& s)
{
    chart.setTitle("Платежи: основной долг и проценты");
    auto* principal = new QBarSet("Основной долг");
    auto* interest = new QBarSet("Проценты");
    std::vector<QDate> dates;
    for (const PaymentRow& row : s.Rows) {
        *principal << row.Principal;
        *interest << row.Interest;
        dates.push_back(DateTimeOf(row.Date).date());
    }
    auto* series = new QStackedBarSeries;
    series->append(principal);
    series->append(interest);
    chart.addSeries(series);
    auto* axis = new QCategoryAxis;
    axis->setTitleText("Дата платежа");
    chart.addAxis(axis, Qt::AlignBottom);
    FitPaymentDates(chart, *axis, std::move(dates));
    auto* money = RoublesAxis(s.LargestPayment);
    chart.addAxis(money, Qt::AlignLeft);
    series->attachAxis(axis);
    series->attachAxis(money);
}

QString DateText(TDateTime date) { return ToQt(DateToStr(date)); }

// What a screen reader says for each chart: what it shows, its first and its last value.
QString BalanceDescription(const DealSummary& s)
{
    if (s.Rows.empty())
        return "Остаток основного долга по датам";
    const PaymentRow& last = s.Rows.back();
    return "Остаток основного долга по датам: " + RoublesText(s.Amount) + " на " +
           DateText(s.IssueDate) + ", " + RoublesText(last.Balance - last.Principal) + " на " +
           DateText(last.Date);
}

QString PaymentsDescription(const DealSummary& s)
{
    if (s.Rows.empty())
        return "Основной долг и проценты каждого платежа";
    const auto payment = [](const PaymentRow& row) {
        return DateText(row.Date) + " — " + RoublesText(row.Principal + row.Interest) +
               " (основной долг " + MoneyText(row.Principal) + ", проценты " +
               MoneyText(row.Interest) + ")";
    };
    return "Основной долг и проценты каждого платежа, платежей: " + QString::number(s.Rows.size()) +
           "; первый " + payment(s.Rows.front()) + "; последний " + payment(s.Rows.back());
}

// Renders a chart into `target`, laid out as on a screen 900 pixels wide and scaled, so
// that its text keeps its proportions on any device; its place on screen stays as it was.
void PaintChart(QChart& chart, QPainter& painter, const QRectF& target)
{
    const QRectF onScreen = chart.geometry();
    constexpr qreal LayoutWidth = 900;
    chart.setGeometry(QRectF(0, 0, LayoutWidth, LayoutWidth * target.height() / target.width()));
    chart.scene()->render(&painter, target, chart.geometry());
    chart.setGeometry(onScreen);
}

}  // namespace

DealCharts::DealCharts(QWidget* parent)
    : QWidget(parent),
      balance_(MakeView("BalanceChart", this)),
      payments_(MakeView("PaymentsChart", this))
{
    setObjectName("DealCharts");
    // On a short screen, or a large scale, the charts keep their height and scroll.
    auto* both = new QWidget;
    auto* layout = new QVBoxLayout(both);
    layout->addWidget(balance_);
    layout->addWidget(payments_);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(both);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

QChart& DealCharts::BalanceChart() const { return *balance_->chart(); }
QChart& DealCharts::PaymentsChart() const { return *payments_->chart(); }

void DealCharts::Show(const DealSummary& summary)
{
    ClearChart(BalanceChart());
    ShowBalance(BalanceChart(), summary);
    ClearChart(PaymentsChart());
    ShowPayments(PaymentsChart(), summary);
    for (auto [view, description] : {std::pair{balance_, BalanceDescription(summary)},
                                     std::pair{payments_, PaymentsDescription(summary)}}) {
        view->setAccessibleName(view->chart()->title());
        view->setAccessibleDescription(description);
    }
}

void DealCharts::Paint(QPainter& painter, const QRectF& area) const
{
    const qreal half = area.height() / 2;
    PaintChart(BalanceChart(), painter, QRectF(area.topLeft(), QSizeF(area.width(), half)));
    PaintChart(PaymentsChart(), painter,
               QRectF(area.topLeft() + QPointF(0, half), QSizeF(area.width(), half)));
}
