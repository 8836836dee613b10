/*
 * Presses real keys in the main window and checks what the form model makes of them. A test
 * changes the form, calls RenderAll on the driver so that the widgets take the change over, sends
 * a key to whichever widget has the focus, then reads the form or the widgets back. The fixture
 * builds the form, driver and window afresh for each test, and the window must be active before a
 * key is sent, since the focus widget is looked up through the application.
 */
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Members are built in this order and destroyed in reverse: the application exists before any
// widget, and the window goes before the form and driver it refers to.
struct KeyboardTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};

    KeyboardTest()
    {
        form->Timer1.Enabled = false;  // the form stays as designed while keys are pressed
        window.ShowCentred();
        window.activateWindow();
        // Without an active window focusWidget() is null and Press has no target. EXPECT is used
        // because ASSERT returns from its function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Widgets carry the name of their control as object name, which ties the two sides together
    // here.
    QWidget* Widget(const TControl& control)
    {
        return window.findChild<QWidget*>(ToQt(control.Name));
    }
    // The control whose widget holds the keyboard focus.
    std::string FocusedControl()
    {
        // The focus may sit on an inner part of a composite widget that has no control of its own,
        // so the search climbs the parents until a name matches. No focus or no match gives an
        // empty string.
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            for (TControl* control : form->Controls())
                if (w->objectName() == ToQt(control->Name))
                    return control->Name;
        return "";
    }
    void Press(const QKeySequence& key) { QTest::keySequence(QApplication::focusWidget(), key); }
};

// Collects the buttons with a shortcut in the order of Controls(); a button without one is left
// out.
std::vector<TSpeedButton*> ButtonsWithKeys(TForm1& form)
{
    std::vector<TSpeedButton*> buttons;
    for (TControl* control : form.Controls())
        if (auto* button = dynamic_cast<TSpeedButton*>(control);
            button && !button->ShortCut.empty())
            buttons.push_back(button);
    return buttons;
}

TEST_F(KeyboardTest, EveryCommandKeyClicksItsButtonEvenFromATextField)
{
    const auto buttons = ButtonsWithKeys(*form);
    // Every tool-bar command and every other command button answers to a key.
    for (TSpeedButton* b :
         {&form->SpeedButton1, &form->SpeedButton4, &form->SpeedButton8, &form->SpeedButton11,
          &form->SpeedButton6, &form->SpeedButton9, &form->SpeedButton10, &form->SpeedButton7,
          &form->SpeedButton2, &form->SpeedButton5, &form->SpeedButton13, &form->SpeedButton3,
          &form->SpeedButton12})
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), b), buttons.end()) << b->Name;

    for (TSpeedButton* button : buttons) {
        // SpeedButton9 and SpeedButton10 share their place and key: one is shown at a time.
        form->SpeedButton9.Visible = button != &form->SpeedButton10;
        form->SpeedButton10.Visible = button == &form->SpeedButton10;
        // A hidden button ignores its key, as the next test shows, so the button under test has to
        // be visible.
        button->Visible = true;
        int clicks = 0, others = 0;
        // Handlers are set again each round because the counters are new. `b` is captured by
        // value: by reference each handler would look at the loop variable after its end.
        for (TSpeedButton* b : buttons)
            b->OnClick = [&, b] { ++(b == button ? clicks : others); };
        driver.RenderAll();
        Widget(form->Edit1)->setFocus();  // a line edit takes Ctrl+D and Ctrl+Del for itself
        Press(QKeySequence(ToQt(button->ShortCut)));
        // The click may come only once events are processed, so this polls for up to two seconds
        // and goes on as soon as it is there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; }, 2000)) << button->Name;
        EXPECT_EQ(others, 0) << button->Name;
        EXPECT_TRUE(Widget(*button)->toolTip().startsWith(ToQt(button->Hint))) << button->Name;
        EXPECT_TRUE(Widget(*button)->toolTip().contains(
            QKeySequence(ToQt(button->ShortCut)).toString(QKeySequence::NativeText)))
            << button->Name << ": " << Widget(*button)->toolTip().toStdString();
    }
}

TEST_F(KeyboardTest, KeyOfAHiddenOrDisabledButtonDoesNothing)
{
    int clicks = 0;
    form->SpeedButton4.OnClick = [&] { ++clicks; };
    form->SpeedButton6.OnClick = [&] { ++clicks; };
    form->SpeedButton4.Visible = false;
    form->SpeedButton6.Enabled = false;
    driver.RenderAll();
    Widget(form->Edit2)->setFocus();
    Press(QKeySequence("Ctrl+S"));
    Press(QKeySequence("F9"));
    // A click that must not come cannot be waited for, so a fixed pause gives a late one time to
    // be counted.
    QTest::qWait(300);
    EXPECT_EQ(clicks, 0);
}

TEST_F(KeyboardTest, EnterMovesOnInTheTabOrder)
{
    // Pairs sort by tab order first and by name where two orders are equal.
    std::vector<std::pair<int, std::string>> stops;
    for (TControl* control : form->Controls()) {
        const TControl* panel = form->ParentOf(*control);
        if (control->TabOrder >= 0 && control->Visible && control->Enabled &&
            (!panel || panel->Visible))
            stops.emplace_back(control->TabOrder, control->Name);
    }
    std::sort(stops.begin(), stops.end());
    std::vector<std::string> expected;
    for (const auto& stop : stops)
        expected.push_back(stop.second);
    // Stops A, B, C become A, B, C, A: three presses of Enter, the last of which must return to
    // the start.
    expected.push_back(expected.front());  // round again

    // The walk starts at Edit1, so the comparison also requires Edit1 to have the lowest tab
    // order.
    Widget(form->Edit1)->setFocus();
    std::vector<std::string> visited{FocusedControl()};
    for (size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited.push_back(FocusedControl());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(form->Edit1.Text(), "");  // Enter typed nothing
}

TEST_F(KeyboardTest, FocusedSpinnerShowsIt)
{
    auto* arrow = window.findChild<QToolButton*>("UpDown2Up");
    const QColor normal = arrow->palette().color(QPalette::Button);
    Widget(form->UpDown2)->setFocus();
    // The expected colour is read from a default palette, not written as a number, so it follows
    // the palette in use.
    EXPECT_EQ(arrow->palette().color(QPalette::Button), QPalette().color(QPalette::Highlight));
    Widget(form->Edit5)->setFocus();
    EXPECT_EQ(arrow->palette().color(QPalette::Button), normal);
}

}  // namespace
