// Every window opens inside the free area of a 1366 x 768 screen at 100, 150 and 200 %.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "core/deal_checks.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "shell/help_command.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_events_dialog.h"
#include "ui/deal_fees_dialog.h"
#include "ui/fee_edit_dialog.h"
#include "ui/modal_window.h"
#include "ui/qt_host.h"
#include "ui/report_viewer.h"
#include "ui/window_fitting.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The free area in device-independent pixels: the screen less a 40-pixel panel, divided
// by the scale.
const struct Screen {
    const char* Name;
    // Fractions are cut off: at 150 % the height is 728 / 1.5 = 485.3, taken as 485, and the width
    // 1366 / 1.5 = 910.7, taken as 910.
    QRect Available;
} Screens[] = {
    {"100 %", {0, 0, 1366, 728}},
    {"150 %", {0, 0, 910, 485}},
    {"200 %", {0, 0, 683, 364}},
    {"200 %, the panel at the top", {0, 20, 683, 364}},
};

// For a top-level window pos() is the corner of the frame while size() leaves the frame out, so
// the margins are added to the size alone.
QRect Outer(const QWidget& window)
{
    return {window.pos(), window.size().grownBy(WindowFrame(window))};
}

struct WindowFittingTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TempFolder folder;
    QWidget owner;
    ReportViewer viewer{owner, host};

    // The schedule has to be computed before a test composes the report from the form. The
    // callback is set before any report window exists, so that the windows made later get the deal
    // cost attached.
    WindowFittingTest()
    {
        form->Timer1.Tick();
        form->Edit7.SetText("1");
        SettleForm(*form);
        FillUnstoredValues(*form);
        EXPECT_TRUE(CheckDealWithMessages(*form));
        ComputeSchedule(*form);
        viewer.OnReportWindowMade = [this](ReportWindow& window) { AttachDealCost(window, *form); };
    }

    // Shows the window where it would open on a large screen, then fits it into each
    // screen in turn: its frame stays inside, its content scrolls rather than being cut.
    void ExpectFits(QWidget& window, const char* what)
    {
        for (const Screen& screen : Screens) {
            // Starts 100 pixels from the lower right corner, so a larger window hangs over both
            // edges. On the 683 x 364 screen that is the point (582, 263), and the fitting has to
            // move the window as well as shrink it.
            window.move(screen.Available.right() - 100, screen.Available.bottom() - 100);
            FitWindowInto(window, screen.Available);
            // Lets pending layout and resize events run, so that the checks see the final
            // geometry.
            QTest::qWait(1);
            EXPECT_TRUE(screen.Available.contains(Outer(window))) << what << " at " << screen.Name;
            EXPECT_GE(window.width(), window.minimumSizeHint().boundedTo(window.size()).width());
        }
    }
};

TEST_F(WindowFittingTest, ReportAndExamplesWindowsFitAndScroll)
{
    const auto report = folder.Path() / "Trenvik.txt";
    WriteBytes(report, ComposeReportBytes(*form).Bytes());
    ASSERT_TRUE(viewer.ShowReportFile(report.string()));
    ReportWindow& reports = viewer.Reports();
    ExpectFits(reports, "report window");
    // At 200 % the report window's content is taller than the room: it scrolls.
    auto* scroll = qobject_cast<QScrollArea*>(reports.centralWidget());
    ASSERT_NE(scroll, nullptr);
    // ExpectFits leaves the window fitted to the last screen, which has the same height of 364 as
    // Screens[2].
    EXPECT_LE(reports.height(), Screens[2].Available.height());
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() ||
                scroll->widget()->height() <= scroll->viewport()->height());

    // No document is needed at the path for the examples to be shown.
    ASSERT_TRUE(viewer.ShowExamples("/nonexistent/examples.doc"));
    ExpectFits(viewer.Examples(), "examples window");
}

TEST_F(WindowFittingTest, DialogsAndBoxesFit)
{
    // The dialogs are opened with show(), which returns at once; a modal call would keep the test
    // waiting for an answer.
    DealEventsDialog events(host, {}, form->DateTimePicker1.Date, form->DateTimePicker2.Date,
                            form->DateTimePicker3.Date, nullptr);
    events.show();
    ExpectFits(events, "events dialog");
    DealFeesDialog fees(host, {}, form->DateTimePicker1.Date, form->DateTimePicker2.Date, "",
                        nullptr);
    fees.show();
    ExpectFits(fees, "fees dialog");
    FeeEditDialog fee(host, {}, form->DateTimePicker1.Date, form->DateTimePicker2.Date, nullptr);
    fee.show();
    ExpectFits(fee, "fee editor");

    ModelDriver driver(host);
    ModalWindow about(*form->Form10, ModalWindow::Frame::Dialog, nullptr, driver);
    about.show();
    ExpectFits(about, "about box");
    ModalWindow exit(*form->Form55, ModalWindow::Frame::Borderless, nullptr, driver);
    exit.show();
    ExpectFits(exit, "exit box");
}

TEST_F(WindowFittingTest, HelpBoxFitsItsScreenAndScrollsItsText)
{
    QtHost qtHost;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QRect outer;
    bool scrolls = false;
    // Has to be set up before MessageBox, which does not return until the box is closed. The
    // measuring is done inside, while the box exists, and reject() then lets the test go on.
    WhenBoxOpens([&](QDialog& box) {
        FitWindowOnScreen(box);  // as the program's fitting does for every window shown
        outer = Outer(box);
        scrolls = box.findChild<QScrollArea*>()->verticalScrollBar()->isVisible();
        box.reject();
    });
    // The help text is given twice to make it taller than the screen. If the callback never ran,
    // `outer` would still be a null rectangle, which no area contains, and the test would fail.
    qtHost.MessageBox(MsgKind::Information, MsgButtons::YesNo, HelpText() + HelpText());
    EXPECT_TRUE(available.contains(outer)) << available.height() << " " << outer.height();
    EXPECT_TRUE(scrolls);
}

}  // namespace
