/*
 * Drives the about box (Form10) and the exit question (Form55) as a user would, with real mouse
 * and key events on a visible main window. Opening either box blocks the caller in the box's own
 * event loop until it closes, so a test first queues the user's actions with WhileOpen and then
 * makes the click or close request that opens the box. What the actions observe is stored in local
 * variables and checked after the call returns. The checks cover the widgets and, in places, the
 * model form behind them.
 */
#include "app/main_form.h"
#include "qt_test_app.h"
#include "shell/about_box.h"
#include "ui/box_windows.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Uses the Qt host, so message boxes are real dialogs that have to be answered. The members depend
// on one another in the order they are declared.
struct BoxWindowsTest : ::testing::Test {
    QApplication& app = TestApp();
    QtHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};

    BoxWindowsTest()
    {
        // The boxes are created from the form's models once the main window exists, and are later
        // found as its descendants. The window is shown because the tests compare its visibility
        // before and after the boxes close.
        CreateBoxWindows(*form, window, driver, host);
        window.ShowCentred();
    }

    ModalWindow* Box(const char* name) { return window.findChild<ModalWindow*>(name); }
    template <typename W = QWidget>
    W* In(QWidget* parent, const char* name)
    {
        // A missing widget is reported by name here. EXPECT is used since ASSERT cannot stand in a
        // function that returns a value.
        auto* widget = parent->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Runs what the user does once the modal box is open; gives up after a few seconds so
    // that a box that never closes fails the test instead of hanging it.
    void WhileOpen(QDialog* box, std::function<void()> act)
    {
        // A zero timer fires when an event loop next runs, which is the box's own loop once it
        // opens. WhileOpen must therefore be called before the action that opens the box. The
        // callable is copied into the timer, but variables it captures by reference must live
        // until the box has closed.
        QTimer::singleShot(0, box, [box, act] {
            EXPECT_TRUE(box->isVisible());
            act();
        });
        // This timer is not cancelled when the box closes; the visibility test makes it do nothing
        // if the box is shut when it fires.
        QTimer::singleShot(5000, box, [box] {
            if (box->isVisible()) {
                ADD_FAILURE() << "the box did not close";
                box->done(QDialog::Rejected);
            }
        });
    }
    // If the button opens a modal box, this returns after that box has closed.
    void ClickMain(const char* button)
    {
        QTest::mouseClick(In<QToolButton>(&window, button), Qt::LeftButton);
    }
};

TEST_F(BoxWindowsTest, BothBoxesAreMadeHiddenWithTheirControls)
{
    struct Expect {
        const char* Name;
        TCustomForm* Model;
        QSize Size;
    } boxes[] = {{"Form10", form->Form10.get(), {449, 214}},
                 {"Form55", form->Form55.get(), {250, 150}}};
    for (const auto& b : boxes) {
        ModalWindow* box = Box(b.Name);
        ASSERT_NE(box, nullptr) << b.Name;
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(box->size(), b.Size);
        EXPECT_TRUE(box->isModal());
        // Each control of the model form must have a widget of the same name inside its box.
        for (TControl* control : b.Model->Controls())
            EXPECT_NE(box->findChild<QWidget*>(QString::fromStdString(control->Name)), nullptr)
                << control->Name;
    }
    EXPECT_EQ(Box("Form10")->windowTitle(), "  О программе \"Zorvenka.exe\"");
    EXPECT_FALSE(Box("Form10")->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(Box("Form55")->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.findChild<QTimer*>("Timer1") != nullptr);
    // Form55 has a Timer1 of its own, looked up from the box, and it is already running while the
    // box is hidden.
    EXPECT_TRUE(Box("Form55")->findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(BoxWindowsTest, AboutBoxOpensWithFocusOnItsHiddenButtonAndReturns)
{
    ModalWindow* about = Box("Form10");
    bool focusOnBitBtn2 = false, hover = false, idleAgain = false;
    WhileOpen(about, [&] {
        focusOnBitBtn2 = about->focusWidget() == In(about, "BitBtn2");
        // Image3 and Image4 are two faces of one picture: the pointer over Image3 swaps Image4 in,
        // and moving on to Label2 swaps Image3 back.
        MoveOver(In(about, "Image3"), QPoint(5, 5));
        hover = !In(about, "Image4")->isHidden() && In(about, "Image3")->isHidden();
        MoveOver(In(about, "Label2"), QPoint(5, 5));
        idleAgain = In(about, "Image4")->isHidden() && !In(about, "Image3")->isHidden();
        QTest::mouseClick(In<QToolButton>(about, "SpeedButton1"), Qt::LeftButton);
    });
    ClickMain("SpeedButton7");
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(focusOnBitBtn2);
    EXPECT_TRUE(hover);
    EXPECT_TRUE(idleAgain);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoxWindowsTest, AboutMessageOkStaysCancelReturns)
{
    ModalWindow* about = Box("Form10");
    std::vector<QString> pressed = {"OK", "Отмена"};
    std::vector<bool> openAfter;
    WhileOpen(about, [&] {
        // Brings up Image4, the face that takes the clicks below.
        MoveOver(In(about, "Image3"), QPoint(5, 5));
        for (const QString& button : pressed) {
            // The answer is arranged before the click, because the click does not return until the
            // message box has been answered.
            WhenBoxOpens([button](QDialog& box) { Press(box, button); });
            QTest::mouseClick(In(about, "Image4"), Qt::LeftButton, {}, QPoint(5, 5));
            // Read from the model form: after OK it is still visible, after "Отмена" it is not.
            openAfter.push_back(form->Form10->Visible);
        }
    });
    ClickMain("SpeedButton7");
    EXPECT_EQ(openAfter, (std::vector<bool>{true, false}));
    EXPECT_FALSE(about->isVisible());
}

TEST_F(BoxWindowsTest, ExitNoKeepsTheWindowYesClosesIt)
{
    ModalWindow* exitBox = Box("Form55");
    bool pressedShown = false;
    WhileOpen(exitBox, [&] {
        // Image5 is the No face and Image3 its pressed look. The click swaps them at once while
        // the box stays open until its timer ticks, which leaves time to observe the pressed face.
        QTest::mouseClick(In(exitBox, "Image5"), Qt::LeftButton, {}, QPoint(5, 5));
        pressedShown = !In(exitBox, "Image3")->isHidden() && In(exitBox, "Image5")->isHidden();
    });
    ClickMain("SpeedButton5");  // returns once the box's tick has closed it
    EXPECT_TRUE(pressedShown);
    EXPECT_FALSE(exitBox->isVisible());
    EXPECT_TRUE(window.isVisible());
    // isHidden tells whether the widget itself was hidden, so it can be asked although the box
    // around it is closed; isVisible would be false here in either case.
    EXPECT_FALSE(In(exitBox, "Image5")->isHidden());  // faces reset

    WhileOpen(exitBox,
              [&] { QTest::mouseClick(In(exitBox, "Image4"), Qt::LeftButton, {}, QPoint(5, 5)); });
    ClickMain("SpeedButton5");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(BoxWindowsTest, EnterAndEscapeAnswerTheBoxesAsTheirButtonsDo)
{
    ModalWindow* exitBox = Box("Form55");
    struct Case {
        Qt::Key Key;
        const char* PressedFace;
        bool WindowStays;
    } cases[] = {{Qt::Key_Escape, "Image3", true}, {Qt::Key_Return, "Image2", false}};
    // Escape has to come first: it answers No and keeps the window, while Return answers Yes and
    // closes it, after which its buttons are off the screen.
    for (const Case& c : cases) {
        bool pressedShown = false;
        WhileOpen(exitBox, [&] {
            QTest::keyClick(exitBox, c.Key);
            pressedShown = !In(exitBox, c.PressedFace)->isHidden();
        });
        ClickMain("SpeedButton5");
        EXPECT_TRUE(pressedShown) << c.PressedFace;
        EXPECT_FALSE(exitBox->isVisible());
        EXPECT_EQ(window.isVisible(), c.WindowStays) << c.PressedFace;
    }

    ModalWindow* about = Box("Form10");
    // Qt::Key_Enter is the keypad key, distinct from the Key_Return used above.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Enter}) {
        WhileOpen(about, [&] { QTest::keyClick(about->focusWidget(), key); });
        // The main window is closed by now, so the about box is opened through the model's button
        // instead of a mouse click.
        form->SpeedButton7.Click();
        EXPECT_FALSE(about->isVisible()) << key;
    }
}

TEST_F(BoxWindowsTest, EveryCloseRequestGoesThroughTheExitQuestion)
{
    ModalWindow* exitBox = Box("Form55");
    form->Timer1.Enabled = false;  // the first tick would put in the initial conditions
    form->Edit1.SetText("Иванов");
    driver.RenderAll();
    int asked = 0;
    WhileOpen(exitBox, [&] {
        ++asked;
        QTest::mouseClick(In(exitBox, "Image5"), Qt::LeftButton, {}, QPoint(5, 5));
    });
    // A close event starts out accepted, so finding it not accepted below shows that the window
    // turned the request down. Sending it directly lets the test inspect it afterwards.
    QCloseEvent refused;
    QApplication::sendEvent(&window, &refused);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(form->Edit1.Text(), "Иванов");

    WhileOpen(exitBox, [&] {
        ++asked;
        QTest::mouseClick(In(exitBox, "Image4"), Qt::LeftButton, {}, QPoint(5, 5));
    });
    // The borrower typed is an edit: leaving offers to save it, and No leaves.
    QString question;
    // After Yes a second box follows, the offer to save. This timer polls every 20 ms, passes over
    // the exit question because its name differs, and answers once the message box is the active
    // one. It stops before pressing, so the answer is given once.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box && box->objectName() == "MessageBox") {
            question = box->findChild<QLabel*>("text")->text();
            answer.stop();
            Press(*box, "Нет");
        }
    });
    answer.start();
    EXPECT_TRUE(window.close());  // as the window manager's button and Alt+F4 ask
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(question, "Сохранить изменения в записи?");
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(form->Visible);
}

}  // namespace
