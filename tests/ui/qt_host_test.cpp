#include "qt_test_app.h"
#include "ui/qt_host.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Acts on the box once it is open, from inside its modal loop.
void WhenBoxOpens(std::function<void(QMessageBox&)> act)
{
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(*box);
    });
}

QPushButton* ButtonNamed(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* button : box.buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

struct QtHostTest : ::testing::Test {
    QApplication& app = TestApp();
    QtHost host;
};

TEST_F(QtHostTest, BoxesShowTheirButtonsAndAnswerTheOnePressed)
{
    struct Case {
        MsgButtons Buttons;
        QStringList Texts;
        QString Pressed;
        MsgResult Expected;
    } cases[] = {
        {MsgButtons::Ok, {"OK"}, "OK", MsgResult::Ok},
        {MsgButtons::OkCancel, {"OK", "Отмена"}, "Отмена", MsgResult::Cancel},
        {MsgButtons::YesNo, {"Да", "Нет"}, "Да", MsgResult::Yes},
        {MsgButtons::YesNo, {"Да", "Нет"}, "Нет", MsgResult::No},
        {MsgButtons::NoOk, {"Нет", "OK"}, "OK", MsgResult::Ok},
    };
    for (const Case& c : cases) {
        QStringList shown;
        WhenBoxOpens([&](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                shown << button->text();
            ButtonNamed(box, c.Pressed)->click();
        });
        EXPECT_EQ(host.MessageBox(MsgKind::Warning, c.Buttons, "?"), c.Expected) << c.Pressed.toStdString();
        shown.sort();
        QStringList expected = c.Texts;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(QtHostTest, ClosingABoxAnswersCancelOrNo)
{
    const std::pair<MsgButtons, MsgResult> cases[] = {{MsgButtons::Ok, MsgResult::Ok},
                                                      {MsgButtons::OkCancel, MsgResult::Cancel},
                                                      {MsgButtons::YesNo, MsgResult::No},
                                                      {MsgButtons::NoOk, MsgResult::No}};
    for (const auto& [buttons, expected] : cases) {
        WhenBoxOpens([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(host.MessageBox(MsgKind::Information, buttons, "text"), expected);
    }
}

TEST_F(QtHostTest, BoxShowsKindAndPlainTextWithLineBreaks)
{
    QString title, text;
    QMessageBox::Icon icon{};
    Qt::TextFormat format{};
    WhenBoxOpens([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        format = box.textFormat();
        box.buttons().front()->click();
    });
    host.MessageBox(MsgKind::Error, MsgButtons::Ok, "Этот знак <.> не принимается!\r\n<b>x</b>\r\n");
    EXPECT_EQ(title, "Ошибка");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, "Этот знак <.> не принимается!\n<b>x</b>\n");
}

TEST_F(QtHostTest, FileFilterInQtForm)
{
    EXPECT_EQ(QtFileFilter("Записи|*.kvt"), "Записи (*.kvt)");
    EXPECT_EQ(QtFileFilter("Записи|*.kvt|Все файлы|*.*"), "Записи (*.kvt);;Все файлы (*.*)");
    EXPECT_EQ(QtFileFilter(""), "");
}

TEST_F(QtHostTest, OpeningAMissingDocumentFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(host.OpenDocument(dir.filePath("Примеры платежей.doc").toStdString()));
    EXPECT_FALSE(host.OpenDocument(dir.path().toStdString()));  // a folder is no document
}

TEST_F(QtHostTest, ProgramFileAndToday)
{
    EXPECT_EQ(host.ProgramFile(), RunningProgramFile());
    EXPECT_EQ(host.Today(), SystemToday());
}

} // namespace
