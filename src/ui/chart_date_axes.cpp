#include "ui/chart_date_axes.h"

#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QFontMetricsF>

#include <algorithm>

namespace {

constexpr int StepsInMonths[] = {1, 2, 3, 6, 12, 24, 60, 120};

QString LabelFormat(int months) { return months % 12 == 0 ? "yyyy" : "MM.yyyy"; }

int MonthNumber(const QDate& date) { return date.year() * 12 + date.month() - 1; }

// A label's width with room to keep it apart from the next.
qreal LabelRoom(const QFont& font, const QString& sample)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(sample) + 2 * metrics.averageCharWidth();
}

// What a date label of `format` takes at most: every field as wide as its digits.
QString WidestSample(QString format)
{
    for (QChar& ch : format)
        if (ch.isLetter())
            ch = '0';
    return format;
}

bool MarksFit(const std::vector<PaymentDateMark>& marks, qreal barWidth, qreal labelRoom)
{
    for (size_t i = 1; i < marks.size(); ++i)
        if ((marks[i].Index - marks[i - 1].Index) * barWidth < labelRoom)
            return false;
    return true;
}

void SetMarks(QCategoryAxis& axis, const std::vector<PaymentDateMark>& marks, int bars)
{
    for (const QString& label : axis.categoriesLabels())
        axis.remove(label);
    axis.setStartValue(-0.5);
    for (const PaymentDateMark& mark : marks)
        axis.append(mark.Label, mark.Index);
    axis.setRange(-0.5, bars - 0.5);
}

}  // namespace

std::vector<PaymentDateMark> PaymentDateMarks(const std::vector<QDate>& dates, int months)
{
    const QString format = LabelFormat(months);
    std::vector<PaymentDateMark> marks;
    for (size_t i = 0; i < dates.size(); ++i) {
        const int month = MonthNumber(dates[i]);
        const bool opensStep =
            i == 0 ? month % months == 0 : month / months != MonthNumber(dates[i - 1]) / months;
        if (opensStep)
            marks.push_back({static_cast<int>(i), dates[i].toString(format)});
    }
    return marks;
}

void FitPaymentDates(QChart& chart, QCategoryAxis& axis, std::vector<QDate> dates)
{
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const auto fit = [&axis, dates = std::move(dates)](const QRectF& plot) {
        if (dates.empty() || plot.width() <= 0)
            return;
        const int bars = static_cast<int>(dates.size());
        const qreal barWidth = plot.width() / bars;
        std::vector<PaymentDateMark> marks;
        for (const int months : StepsInMonths) {
            marks = PaymentDateMarks(dates, months);
            if (MarksFit(marks, barWidth,
                         LabelRoom(axis.labelsFont(), WidestSample(LabelFormat(months)))))
                break;
        }
        QStringList labels;
        for (const PaymentDateMark& mark : marks)
            labels << mark.Label;
        // Setting the same labels again would lay the chart out again, and so on.
        if (labels != axis.categoriesLabels())
            SetMarks(axis, marks, bars);
    };
    fit(chart.plotArea());
    QObject::connect(&chart, &QChart::plotAreaChanged, &axis, fit);
}

void FitDateTicks(QChart& chart, QDateTimeAxis& axis, int most)
{
    const auto fit = [&axis, most](const QRectF& plot) {
        const qreal room = LabelRoom(axis.labelsFont(), WidestSample(axis.format()));
        const int fitting = static_cast<int>(plot.width() / room) + 1;
        const int ticks = std::clamp(fitting, 2, std::max(2, most));
        if (axis.tickCount() != ticks)
            axis.setTickCount(ticks);
    };
    fit(chart.plotArea());
    QObject::connect(&chart, &QChart::plotAreaChanged, &axis, fit);
}
