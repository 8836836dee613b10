/*
 * Tests the date labels of the deal charts in two ways. One test feeds bare date lists to
 * PaymentDateMarks and compares the marks, flattened to one string. The other builds a DealSummary
 * by hand, with no form or schedule behind it, shows it in DealCharts at several sizes, and reads
 * back the axis labels and the texts in the charts' scenes.
 */
#include "qt_test_app.h"
#include "ui/chart_date_axes.h"
#include "ui/deal_charts.h"

#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Every date is counted from the first, not from the one before: 31.01.2009 gives 28.02.2009 and
// then 31.03.2009, where stepping on would stay at the 28th.
std::vector<QDate> Monthly(QDate first, int count)
{
    std::vector<QDate> dates;
    for (int i = 0; i < count; ++i)
        dates.push_back(first.addMonths(i));
    return dates;
}

std::string Marks(const std::vector<PaymentDateMark>& marks)
{
    QStringList shown;
    for (const PaymentDateMark& mark : marks)
        shown << QString::number(mark.Index) + ":" + mark.Label;
    return shown.join(' ').toStdString();
}

TEST(PaymentDateMarks, FirstPaymentOfEachStep)
{
    const struct {
        std::vector<QDate> dates;
        // Steps follow the calendar, not the first payment. From 15.11.2008 with a step of 3, the
        // marks fall on January (index 2) and April (index 5); from 15.06.2008 with a step of 24,
        // on January 2010 (7 + 12 = 19) and January 2012 (43).
        int months;
        const char* marks;
    } cases[] = {
        {Monthly(QDate(2008, 11, 15), 4), 1, "0:11.2008 1:12.2008 2:01.2009 3:02.2009"},
        // The first payment has no mark inside its step: it would crowd the next one.
        {Monthly(QDate(2008, 11, 15), 8), 3, "2:01.2009 5:04.2009"},
        {Monthly(QDate(2008, 6, 15), 24), 12, "7:2009 19:2010"},
        {Monthly(QDate(2009, 1, 31), 25), 12, "0:2009 12:2010 24:2011"},
        {Monthly(QDate(2008, 6, 15), 60), 24, "19:2010 43:2012"},
        // Two payments in one month: the first of them.
        {{QDate(2008, 12, 1), QDate(2009, 1, 10), QDate(2009, 1, 31), QDate(2009, 2, 28)},
         1,
         "0:12.2008 1:01.2009 3:02.2009"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Marks(PaymentDateMarks(c.dates, c.months)), c.marks) << c.months;
}

DealSummary MonthlyDeal(int payments)
{
    DealSummary s;
    s.Amount = 1000000;
    // Dates are day counts from 30.12.1899, the zero of TDateTime.
    s.IssueDate = QDate(1899, 12, 30).daysTo(QDate(2008, 5, 14));
    double balance = 1000000;
    for (int i = 0; i < payments; ++i) {
        PaymentRow row;
        row.Number = i + 1;
        row.Date =
            static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(2008, 6, 14).addMonths(i)));
        // The balance before this payment: the first row holds the whole 1 000 000, so its
        // interest is 10 000, the highest of all.
        row.Balance = balance;
        row.Principal = 1000000.0 / payments;
        row.Interest = balance * 0.01;
        balance -= row.Principal;
        s.Rows.push_back(row);
        s.LargestPayment = std::max(s.LargestPayment, row.Principal + row.Interest);
    }
    return s;
}

// The texts of the chart that Qt had to cut short.
QString CutTexts(QChart& chart)
{
    QStringList cut;
    for (QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() &&
            (text->toPlainText().contains("…") || text->toPlainText().contains("...")))
            cut << text->toPlainText();
    }
    return cut.join(", ");
}

// At any width from a small laptop's to a wide screen, the payments are labelled by dates,
// each in full: a label with too little room would be cut to "…".
TEST(ChartDateAxes, DatesInFullAtEveryWidth)
{
    TestApp();
    // Accepts 2009 and 01.2009; the anchors reject a label with anything cut or added.
    const QRegularExpression date("^(\\d\\d\\.)?\\d{4}$");
    for (const int payments : {1, 12, 60, 300})
        for (const QSize size :
             {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(500, 400)}) {
            DealCharts charts;
            charts.resize(size);
            charts.Show(MonthlyDeal(payments));
            charts.show();
            // Handles the resize and show events first, so that the labels read below belong to
            // this size.
            QApplication::processEvents();
            auto* axis =
                qobject_cast<QCategoryAxis*>(charts.PaymentsChart().axes(Qt::Horizontal).value(0));
            ASSERT_NE(axis, nullptr);
            const QStringList labels = axis->categoriesLabels();
            // A single payment can give only one date; a longer deal must show two or more.
            EXPECT_GE(labels.size(), std::min(payments, 2)) << payments << " at " << size.width();
            for (const QString& label : labels)
                EXPECT_TRUE(date.match(label).hasMatch()) << label.toStdString();
            EXPECT_EQ(CutTexts(charts.BalanceChart()) + CutTexts(charts.PaymentsChart()), "")
                << payments << " payments at " << size.width();
        }
}

}  // namespace
