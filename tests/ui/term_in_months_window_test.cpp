#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "supervision/typing_pause.h"
#include "ui/main_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keys typed into the term field of the window: "60м" is five years from the issue date.
TEST(TermInMonthsWindow, TypedMonthsBecomeTheDaysAndTheReturnDate)
{
    QApplication& app = TestApp();
    (void)app;
    ScriptedHost host;
    host.TodayValue = EncodeDate(2008, 5, 14);
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    const auto tick = [&] { driver.Run([&] { form->Timer1.Tick(); }); };
    tick();
    tick();
    ASSERT_EQ(DateToStr(form->DateTimePicker1.Date), "14.05.2008");

    auto* term = window.findChild<QLineEdit*>("Edit5");
    ASSERT_NE(term, nullptr);
    term->setFocus();
    term->selectAll();
    QTest::keyClicks(term, "60");
    EXPECT_EQ(term->text(), "60");
    // As the window system sends the letter of a Russian keyboard's V key.
    QKeyEvent letter(QEvent::KeyPress, 0x041C, Qt::NoModifier, "м");
    QApplication::sendEvent(term, &letter);
    // At once, before the tick: the field never holds the letter.
    EXPECT_EQ(term->text(), "1826");
    host.Clock += TypingPause;
    tick();
    EXPECT_EQ(DateToStr(form->DateTimePicker2.Date), "14.05.2013");
    EXPECT_EQ(term->text(), "1826");
    EXPECT_EQ(host.Beeps, 0);
}

}  // namespace
