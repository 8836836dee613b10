/*
 * Checks how a window is fitted into the free area of a screen. The first test feeds PlaceOnScreen
 * a table of screens and checks the arithmetic alone; the second fits a real main window into a
 * small area and follows the scrolling to the focused field. Sizes are client sizes, and the frame
 * is added around them before anything is compared with the free area.
 */
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "ui/main_window.h"
#include "ui/screen_placement.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// With 4 + 4 and 30 + 4 of frame, the outer size is 676 x 691, exactly the free area of the last
// case, which must still do without scrolling.
const QSize Design(668, 657);
const QMargins Frame(4, 30, 4, 4);
constexpr int Bar = 15;

TEST(ScreenPlacementTest, CentredInsideTheFreeAreaScrollingWhereItIsTooSmall)
{
    // At 175 % the frame leaves 590 - 34 = 556 of the 657 needed in height, so the window scrolls
    // and grows by the bar's 15 to 683 in width. The tiny screen is short both ways, so both sides
    // are cut to the room.
    struct Case {
        const char* Screen;
        QRect Available;
        QSize Client;
        bool Scrolls;
    } cases[] = {
        {"1920x1080 at 100 %", {0, 0, 1920, 1040}, Design, false},
        {"1920x1080 at 175 %, panel at the top", {0, 27, 1097, 590}, {668 + Bar, 590 - 34}, true},
        {"second monitor on the right", {1920, 0, 1280, 1024}, Design, false},
        {"tiny screen", {0, 0, 640, 480}, {640 - 8, 480 - 34}, true},
        {"exactly the window", {0, 0, 676, 691}, Design, false},
    };
    for (const Case& c : cases) {
        const WindowPlace place = PlaceOnScreen(Design, Frame, c.Available, Bar);
        EXPECT_EQ(place.Client, c.Client) << c.Screen;
        EXPECT_EQ(place.Scrolls, c.Scrolls) << c.Screen;
        const QRect outer(place.FrameTopLeft, place.Client.grownBy(Frame));
        EXPECT_TRUE(c.Available.contains(outer)) << c.Screen;
        // Centred: the free room is shared on both sides to within a pixel.
        EXPECT_LE(
            std::abs((outer.left() - c.Available.left()) - (c.Available.right() - outer.right())),
            1)
            << c.Screen;
        EXPECT_LE(
            std::abs((outer.top() - c.Available.top()) - (c.Available.bottom() - outer.bottom())),
            1)
            << c.Screen;
    }
}

TEST(ScreenPlacementTest, WindowOnASmallScreenStaysInsideAndScrollsToTheFocus)
{
    TestApp();
    ScriptedHost host;
    auto form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    form->Timer1.Enabled = false;
    window.ShowCentred();
    QTest::qWait(20);  // the fitting to the test's own screen, once the window is up
    const QRect available(0, 27, 1097, 590);  // 1920 x 1080 at 175 %, a panel at the top
    window.FitInto(available);
    QTest::qWait(20);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
    EXPECT_LT(window.height(), 657);
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);

    // Focus takes effect only in the active window, so the window has to be active before
    // setFocus() can make the area scroll.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* lowest = window.findChild<QWidget*>("CheckBox8");  // the last option, at the bottom
    lowest->setFocus();
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);
    const QRect seen = scroll->viewport()->rect();
    // The field's corner is converted to viewport coordinates, so the check covers the whole field
    // and not just a part of it.
    EXPECT_TRUE(
        seen.contains(QRect(lowest->mapTo(scroll->viewport(), QPoint(0, 0)), lowest->size())));
}

}  // namespace
