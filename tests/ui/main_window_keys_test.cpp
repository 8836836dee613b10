// The main window by keyboard alone: the dates' calendar, the tab chain as the eye reads
// the window, and every command in the menu that F10 opens.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "ui/command_menu.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The menu comes last because its initialiser needs the form, window and driver, and `extraRuns`
// is set to zero before the command that counts it is handed over.
struct MainWindowKeysTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    int extraRuns = 0;
    // One command that belongs to no button is added here, with its text, key and action; the menu
    // test looks for it and runs it.
    QMenuBar& bar =
        AddCommandMenu(*form, window, driver,
                       {{"События сделки…", QKeySequence("Ctrl+E"), [this] { ++extraRuns; }}});

    MainWindowKeysTest()
    {
        // One tick by hand brings the form to its state after start-up; the timer is then switched
        // off so that no later tick alters the window in the middle of a test. The render carries
        // both to the widgets.
        form->Timer1.Tick();
        form->Timer1.Enabled = false;
        driver.RenderAll();
        window.ShowCentred();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget* Widget(const TControl& control)
    {
        return window.findChild<QWidget*>(ToQt(control.Name));
    }
    // Returns the nearest control at or above the widget, so the focus on an inner part counts for
    // the whole control; nullptr when none matches.
    TControl* ControlOf(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            for (TControl* control : form->Controls())
                if (w->objectName() == ToQt(control->Name))
                    return control;
        return nullptr;
    }
};

TEST_F(MainWindowKeysTest, F4AndAltDownOpenTheCalendarAndEscapeClosesIt)
{
    auto* edit = static_cast<QDateEdit*>(Widget(form->DateTimePicker1));
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F4), QKeyCombination(Qt::AltModifier, Qt::Key_Down),
          QKeyCombination(Qt::AltModifier, Qt::Key_Up)}) {
        edit->setFocus();
        // Up and Down on their own step a date edit. The date is kept to show that with Alt they
        // open the calendar and change nothing.
        const QDate before = edit->date();
        QTest::keyClick(edit, key.key(), key.keyboardModifiers());
        QCalendarWidget* calendar = edit->calendarWidget();
        // The waits are bounded, and ASSERT stops here because the Escape below only makes sense
        // with an open calendar.
        ASSERT_TRUE(QTest::qWaitFor([&] { return calendar->isVisible(); }, 2000))
            << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(edit->date(), before);
        // Escape goes to whatever has the focus now, as a real key would, and not to the date
        // edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !calendar->isVisible(); }, 2000));
        EXPECT_EQ(edit->date(), before);
        EXPECT_TRUE(window.isVisible());  // Escape went to the calendar, not to the exit
    }
}

TEST_F(MainWindowKeysTest, TabGoesDownTheFieldsThenTheOptionsThenTheGrid)
{
    // With the grid hidden the walk has to come round to Edit1; with it shown the walk ends at the
    // grid.
    for (const bool grid : {false, true}) {
        form->StringGrid1.Visible = grid;
        driver.RenderAll();
        QWidget* first = Widget(form->Edit1);
        first->setFocus();
        std::vector<TControl*> visited{ControlOf(first)};
        // Sixty presses are a limit for a chain that neither returns to its start nor reaches the
        // grid.
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // This is nullptr if the focus lands outside the controls. It is still recorded, and
            // the ASSERT in the loop over `visited` reports it.
            TControl* now = ControlOf(QApplication::focusWidget());
            if (now == visited.back())  // Tab steps through a date's day, month and year
                continue;
            // The check for no movement has to come first: a Tab that stays inside the starting
            // control would otherwise look like a full round and end the walk at once.
            if (now == visited.front())
                break;
            visited.push_back(now);
            if (now == &form->StringGrid1)  // Tab moves among the grid's cells from here
                break;
        }
        // Reading order: the left column from top to bottom (a spinner beside its field
        // after it), then the grid's column on the right.
        auto place = [&](TControl* control) {
            const QWidget* widget = Widget(*control);
            // Positions are taken on the common surface, because a control inside a panel has
            // coordinates relative to that panel.
            const QPoint at = widget->mapTo(&window.Surface(), QPoint(0, 0));
            // Tuples compare from left to right and false sorts before true. So (false, 100, 90)
            // comes after (false, 100, 50) on the same line, but before (true, 10, 400) in the
            // right column.
            return std::tuple(at.x() >= Widget(form->StringGrid1)->x(), at.y(), at.x());
        };
        for (size_t i = 1; i < visited.size(); ++i) {
            ASSERT_NE(visited[i], nullptr);
            EXPECT_LT(place(visited[i - 1]), place(visited[i]))
                << visited[i - 1]->Name << " before " << visited[i]->Name;
        }
        EXPECT_EQ(visited.back() == &form->StringGrid1, grid);
        EXPECT_NE(std::find(visited.begin(), visited.end(), &form->CheckBox8), visited.end());
    }
}

TEST_F(MainWindowKeysTest, EveryCommandIsInTheMenuWithItsKey)
{
    std::vector<TSpeedButton*> buttons;
    for (TControl* control : form->Controls())
        if (auto* button = dynamic_cast<TSpeedButton*>(control);
            button && !button->ShortCut.empty())
            buttons.push_back(button);
    ASSERT_FALSE(buttons.empty());
    // These two are shown in the model without a render, so the menu has to read their visibility
    // from the form itself.
    form->SpeedButton3.Visible = form->SpeedButton12.Visible = true;
    for (TSpeedButton* button : buttons) {
        auto* item = bar.findChild<QAction*>(ToQt(button->Name) + "Item");
        ASSERT_NE(item, nullptr) << button->Name;
        // Sends the signal a menu gives before it opens, so that the items can catch up with the
        // form without any menu appearing on screen.
        for (QMenu* menu : bar.findChildren<QMenu*>())
            emit menu->aboutToShow();
        const QString key = QKeySequence(ToQt(button->ShortCut)).toString(QKeySequence::NativeText);
        // Qt shows the part of an item's text after the tab in the shortcut column, so the key is
        // checked there and not through the action's shortcut.
        EXPECT_TRUE(item->text().endsWith('\t' + key)) << item->text().toStdString();
        EXPECT_EQ(item->isVisible(), button->Visible) << button->Name;
        int clicks = 0;
        // The handler is set after the menu was built, so the item must call whatever handler the
        // button has at that moment.
        button->OnClick = [&] { ++clicks; };
        item->trigger();
        EXPECT_EQ(clicks, 1) << button->Name;
    }
    bool found = false;
    // The extra command has no button to take an item name from and is found by its text. A second
    // entry with the same text would raise `extraRuns` to 2 and fail the last check.
    for (QAction* item : bar.findChildren<QAction*>())
        if (item->text() == "События сделки…\tCtrl+E") {
            found = true;
            item->trigger();
        }
    EXPECT_TRUE(found);
    EXPECT_EQ(extraRuns, 1);
}

TEST_F(MainWindowKeysTest, F10OrAltAloneOpensTheMenuAndEscapeLeavesTheWindowAsDesigned)
{
    // Taken before the menu first opens; after each round the window must have this size again.
    const QSize designed = window.size();
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
        Widget(form->Edit2)->setFocus();
        if (key == Qt::Key_Alt) {
            // Alt alone means a press and a release with no other key between them, so the two are
            // sent separately.
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        } else {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar.isVisible(); }, 2000));
        QMenu* first = bar.actions().value(0)->menu();
        // Opening the bar also opens its first menu, and a single Escape sent to that menu must
        // close both.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first->isVisible(); }, 2000));
        QTest::keyClick(first, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.isVisible(); }, 2000));
        // The window is made active again so that the next round can set the focus on Edit2.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.size(), designed);
        EXPECT_TRUE(window.isVisible());
    }
}

}  // namespace
