/*
 * Tests the widgets that show what a deal costs: the summary panel, the charts, the table of
 * calculation modes, and the extras that join them in the report window and on the printed page.
 * The fixture settles and checks the start-up form, then computes one summary, which serves both
 * as input to the widgets and as the source of expected values. Later tests go through the form
 * instead: DealCostExtras updates itself from it, and AttachDealCost adds the parts to the window
 * a ReportViewer makes. Painting is checked by looking for pixels that are no longer white.
 */
#include "app/form_settle.h"
#include "core/deal_checks.h"
#include "cost/mode_comparison.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "supervision/form_snapshot.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/deal_charts.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_cost_extras.h"
#include "ui/deal_summary_panel.h"
#include "ui/mode_comparison_table.h"
#include "ui/report_viewer.h"

#include <QAccessible>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <fstream>
#include <gtest/gtest.h>

#include "app/main_form.h"

namespace {

// The window after start-up (1 000 000 at 18 % for a year from 14.05.2008) with 1 % of
// commission, calculated.
struct DealCostWidgetsTest : ::testing::Test {
    ScriptedHost host;
    // Declared after the host it is created with, so it is destroyed before it.
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    DealSummary summary;

    // The order matters: the commission is typed in after the start-up tick, and the form is
    // settled, filled and checked before the schedule is computed from it.
    DealCostWidgetsTest()
    {
        TestApp();
        form->Timer1.Tick();
        form->Edit7.SetText("1");
        SettleForm(*form);
        FillUnstoredValues(*form);
        EXPECT_TRUE(CheckDealWithMessages(*form));
        form->Calc.EventsEnabled = 1;
        // Computed once: a test that changes the form afterwards still holds the figures of the
        // original deal here.
        summary = SummarizeDeal(*form, ComputeSchedule(*form));
    }
};

std::string Shown(const QWidget& panel, const char* name)
{
    const auto* label = panel.findChild<QLabel*>(name);
    return label ? label->text().toStdString() : "<none>";
}

TEST_F(DealCostWidgetsTest, SummaryPanelShowsTheFiguresInRussianForm)
{
    DealSummaryPanel panel;
    panel.Show(summary);
    // Digits grouped by non-breaking blanks, so a figure never breaks across lines.
    EXPECT_EQ(Shown(panel, "SummaryAmount"), "1\u00A0000\u00A0000,00 руб.");
    EXPECT_EQ(Shown(panel, "SummaryCommission"), "10\u00A0000,00 руб.");
    EXPECT_EQ(Shown(panel, "SummaryTerm"), std::to_string(summary.TermDays) + " дн.");
    const QString cost = QString::fromStdString(Shown(panel, "SummaryFullCost"));
    // Fatal, because the percent is dereferenced in the next check.
    ASSERT_TRUE(summary.FullCostPercent);
    // The expected text is built with the Russian locale and three decimals, so the decimal sign
    // is a comma. Only the start is compared; the amount in roubles follows it.
    EXPECT_TRUE(cost.startsWith(
        QLocale(QLocale::Russian).toString(static_cast<double>(*summary.FullCostPercent), 'f', 3) +
        " % годовых, "))
        << cost.toStdString();
    EXPECT_NE(Shown(panel, "SummaryOverpayment").find("% от суммы)"), std::string::npos);
    EXPECT_EQ(panel.Lines().size(), 9);
    EXPECT_TRUE(panel.Lines()[0].startsWith("Сумма кредита: 1\u00A0000\u00A0000,00"));
}

TEST_F(DealCostWidgetsTest, SummaryPanelTakesAsManyFiguresARowAsItsWidthHolds)
{
    QWidget window;
    // Owned by the window, which deletes it.
    auto* panel = new DealSummaryPanel(&window);
    panel->Show(summary);
    // Without a shown window every label would count as invisible, and the check of their edges
    // below would pass without testing anything.
    window.show();
    // Asks for three a row, makes do with one: the window's width decides.
    EXPECT_LT(panel->minimumSizeHint().width(), panel->sizeHint().width());
    const auto columnOf = [&](const char* name) {
        // Left edges are relative to the panel, so two figures in the same column give equal
        // numbers.
        return panel->findChild<QLabel*>(name)->geometry().left();
    };
    for (const int width : {panel->sizeHint().width(), panel->minimumSizeHint().width()}) {
        panel->resize(width, panel->sizeHint().height());
        // Lets the panel lay itself out at the new width before its geometry is read.
        QApplication::processEvents();
        const int perRow = panel->FiguresPerRow();
        EXPECT_EQ(perRow, width == panel->minimumSizeHint().width() ? 1 : 3) << width;
        // Every figure within the panel; the term beside the amount only with room for it.
        for (const QLabel* label : panel->findChildren<QLabel*>())
            EXPECT_TRUE(!label->isVisible() || label->geometry().right() <= width)
                << label->text().toStdString();
        // With one figure a row both stand in the same column and the comparison is false; with
        // three, the term stands to the right of the amount.
        EXPECT_EQ(columnOf("SummaryTerm") > columnOf("SummaryAmount"), perRow > 1) << width;
    }
}

TEST_F(DealCostWidgetsTest, ChartsHoldEveryPayment)
{
    DealCharts charts;
    charts.Show(summary);
    const auto balance = charts.BalanceChart().series();
    ASSERT_EQ(balance.size(), 1);
    const auto* line = qobject_cast<QLineSeries*>(balance[0]);
    ASSERT_NE(line, nullptr);
    // The amount on the issue day, then a step down at each payment to nothing.
    EXPECT_EQ(line->count(), 1 + 2 * static_cast<int>(summary.Rows.size()));
    EXPECT_EQ(line->at(0).y(), 1000000);
    // The balance is a floating-point number, so the end is compared with a tolerance.
    EXPECT_NEAR(line->at(line->count() - 1).y(), 0, 1e-6);

    const auto payments = charts.PaymentsChart().series();
    ASSERT_EQ(payments.size(), 1);
    const auto* bars = qobject_cast<QStackedBarSeries*>(payments[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 2);
    for (int i = 0; i < static_cast<int>(summary.Rows.size()); ++i) {
        // The first set is the principal and the second the interest, and bar i belongs to row i;
        // stacked, the two make up the payment.
        EXPECT_EQ(bars->barSets()[0]->at(i), summary.Rows[static_cast<size_t>(i)].Principal);
        EXPECT_EQ(bars->barSets()[1]->at(i), summary.Rows[static_cast<size_t>(i)].Interest);
    }

    // A second deal replaces the first: no series piles up.
    charts.Show(summary);
    EXPECT_EQ(charts.BalanceChart().series().size(), 1);
    // Axes need the same care as series: one horizontal and one vertical must remain after the
    // second Show.
    EXPECT_EQ(charts.PaymentsChart().axes().size(), 2);

    // Painted for paper: something is drawn in the area, nothing outside it.
    QImage page(400, 600, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter painter(&page);
        charts.Paint(painter, QRectF(0, 100, 400, 400));
    }
    // The conditional below picks which of the two flags to set. Only y is compared, because the
    // area takes the page's full width: rows 100 to 499 are inside, the rest outside.
    bool drawnInside = false, drawnOutside = false;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                (y >= 100 && y < 500 ? drawnInside : drawnOutside) = true;
    EXPECT_TRUE(drawnInside);
    EXPECT_FALSE(drawnOutside);
}

TEST_F(DealCostWidgetsTest, ModeTableMarksTheUsersMode)
{
    ModeComparisonTable table;
    // The outcomes come in the order of the table's rows, so one index serves both.
    const auto outcomes = CompareModes(*form);
    table.Show(outcomes);
    ASSERT_EQ(table.rowCount(), static_cast<int>(std::size(AllCalculationModes)));
    int marked = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const bool current = outcomes[static_cast<size_t>(row)].Current;
        EXPECT_EQ(table.item(row, 0)->text().startsWith("► "), current) << row;
        EXPECT_EQ(table.item(row, 0)->font().bold(), current) << row;
        // A bool adds 0 or 1, so the total counts the marked rows; exactly one mode may be the
        // user's.
        marked += current;
        if (current) {
            EXPECT_EQ(table.item(row, 0)->text(), "► Платежи и % в конце месяца");
            // The full cost of the current mode must equal the one in the summary, which was
            // computed apart from the comparison.
            EXPECT_EQ(table.item(row, 5)->text(),
                      QLocale(QLocale::Russian)
                              .toString(static_cast<double>(*summary.FullCostPercent), 'f', 3) +
                          " %");
        }
    }
    EXPECT_EQ(marked, 1);
}

}  // namespace

namespace {

TEST_F(DealCostWidgetsTest, ExtrasFollowTheFormAndLeaveItAsItWas)
{
    QWidget owner;
    DealCostExtras extras(&owner);
    EXPECT_FALSE(extras.HasDeal());
    // Update compares all calculation modes on this form, so the snapshots before and after prove
    // that it puts back whatever it changes.
    const std::string before = FormSnapshot(*form);
    ASSERT_TRUE(extras.Update(*form));
    EXPECT_EQ(FormSnapshot(*form), before);
    EXPECT_EQ(extras.Modes().rowCount(), static_cast<int>(std::size(AllCalculationModes)));
    EXPECT_EQ(Shown(extras.Summary(), "SummaryCommission"), "10\u00A0000,00 руб.");

    // An amount that no longer reads as a number: nothing to show.
    form->Edit2.SetText("1,2,3");
    // The extras held a deal a moment ago. A failed update must drop it, or the window would go on
    // showing figures that no longer match the form.
    EXPECT_FALSE(extras.Update(*form));
    EXPECT_FALSE(extras.HasDeal());
}

TEST_F(DealCostWidgetsTest, PrintedPageHoldsTextAndCharts)
{
    QWidget owner;
    DealCostExtras extras(&owner);
    ASSERT_TRUE(extras.Update(*form));
    QImage page(800, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The area leaves a margin of 50 on each side: x runs from 50 to 750 and y from 50 to
        // 1050.
        extras.PaintPage(painter, QRectF(50, 50, 700, 1000));
    }
    // Ink in the top part (the text) and in the bottom part (the charts), none in the margin.
    const auto inkIn = [&](int top, int bottom, int left, int right) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (page.pixel(x, y) != qRgb(255, 255, 255))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(50, 150, 50, 750));
    EXPECT_TRUE(inkIn(800, 1050, 50, 750));
    // The strips above and below the area are searched across the whole page width, corners
    // included.
    EXPECT_FALSE(inkIn(0, 50, 0, 800));
    EXPECT_FALSE(inkIn(1050, 1100, 0, 800));
}

TEST_F(DealCostWidgetsTest, ReportWindowShowsTheCostBesideTheReport)
{
    TempFolder folder;
    QWidget owner;
    ReportViewer viewer(owner, host);
    // Set before the first report is shown, since the hook runs when the viewer makes its window.
    viewer.OnReportWindowMade = [this](ReportWindow& window) { AttachDealCost(window, *form); };
    const auto report = folder.Path() / "Trenvik.txt";
    WriteBytes(report, ComposeReportBytes(*form).Bytes());
    ASSERT_TRUE(viewer.ShowReportFile(report.string()));

    ReportWindow& window = viewer.Reports();
    // The report itself, the charts and the comparison of modes. The count is fatal because the
    // tabs are then read by index.
    ASSERT_EQ(window.Tabs().count(), 3);
    EXPECT_EQ(window.Tabs().tabText(1), "Графики");
    EXPECT_EQ(window.Tabs().tabText(2), "Режимы расчета");
    // By name: the panel has no meta-object of its own, so a search by its type would take
    // the first widget of any kind.
    const auto* panel = window.findChild<QWidget*>("DealSummaryPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Shown(*panel, "SummaryCommission"), "10\u00A0000,00 руб.");
    // The cost takes one page of its own in print, beside the report's text.
    EXPECT_EQ(window.Printed().ExtraPages.size(), 1u);

    // The window is reused: a second report adds no second set of tabs.
    ASSERT_TRUE(viewer.ShowReportFile(report.string()));
    EXPECT_EQ(window.Tabs().count(), 3);
}

}  // namespace

namespace {

TEST_F(DealCostWidgetsTest, AScreenReaderHearsTheReportWindowsParts)
{
    TempFolder folder;
    QWidget owner;
    ReportViewer viewer(owner, host);
    viewer.OnReportWindowMade = [this](ReportWindow& window) { AttachDealCost(window, *form); };
    const auto report = folder.Path() / "Trenvik.txt";
    WriteBytes(report, ComposeReportBytes(*form).Bytes());
    ASSERT_TRUE(viewer.ShowReportFile(report.string()));
    ReportWindow& window = viewer.Reports();
    const auto spoken = [&](const char* objectName, QAccessible::Text text) {
        auto* widget = window.findChild<QWidget*>(objectName);
        return widget ? QAccessible::queryAccessibleInterface(widget)->text(text) : "<none>";
    };
    EXPECT_EQ(spoken("ReportText", QAccessible::Name), "Текст отчета");
    EXPECT_EQ(spoken("FindText", QAccessible::Name), "Найти в отчете");
    EXPECT_EQ(spoken("ModeComparisonTable", QAccessible::Name), "Режимы расчета");
    const auto labels = window.findChildren<QLabel*>();
    // A label whose buddy is the search field ties the visible caption to it.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* label) {
        return label->buddy() == window.findChild<QWidget*>("FindText");
    }));
    // A figure of the summary is read with its caption.
    EXPECT_EQ(spoken("SummaryCommission", QAccessible::Name), "Комиссия: 10\u00A0000,00 руб.");
    EXPECT_TRUE(spoken("SummaryFullCost", QAccessible::Name).startsWith("ПСК: "));

    // Each chart in words: what it shows, its first and its last value.
    const PaymentRow& first = summary.Rows.front();
    const PaymentRow& last = summary.Rows.back();
    EXPECT_EQ(spoken("BalanceChart", QAccessible::Name), "Задолженность по кредиту");
    EXPECT_EQ(spoken("BalanceChart", QAccessible::Description),
              "Остаток основного долга по датам: 1\u00A0000\u00A0000,00 руб. на 14.05.2008, "
              "0,00 руб. на " +
                  QString::fromStdString(DateToStr(last.Date)));
    // Checked piece by piece, so the wording between the count and the two dates stays free to
    // change.
    const QString payments = spoken("PaymentsChart", QAccessible::Description);
    EXPECT_TRUE(payments.contains("платежей: " + QString::number(summary.Rows.size())))
        << payments.toStdString();
    EXPECT_TRUE(payments.contains("первый " + QString::fromStdString(DateToStr(first.Date))))
        << payments.toStdString();
    EXPECT_TRUE(payments.contains("последний " + QString::fromStdString(DateToStr(last.Date))))
        << payments.toStdString();
}

}  // namespace
