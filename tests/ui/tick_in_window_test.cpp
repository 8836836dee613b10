#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "supervision/typing_pause.h"
#include "ui/main_window.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TickInWindow : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};

    void Tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            driver.Run([this] { form->Timer1.Tick(); });
    }
};

// The window's error box lets the form work again afterwards; a field that stays unreadable
// must not bring the box back on every tick.
TEST_F(TickInWindow, UnreadableFieldShowsOneBoxAndTheFormWorksOn)
{
    Tick(2);
    form->Edit2.SetText("1,2,3");
    Tick(5);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Text,
              "Сумма кредита в рублях\r\n\"1,2,3\" не является правильным числом");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);

    auto* amount = window.findChild<QLineEdit*>("Edit2");
    ASSERT_NE(amount, nullptr);
    amount->setFocus();
    amount->selectAll();
    QTest::keyClicks(amount, "2a");  // the filter drops the letter
    host.Clock += TypingPause;       // the tick waits for the user's pause
    Tick();
    EXPECT_EQ(form->Edit2.Text(), "2");
    EXPECT_EQ(window.findChild<QLineEdit*>("Edit8")->text(), "0,02");
    EXPECT_EQ(host.Boxes.size(), 1u);
}

}  // namespace
