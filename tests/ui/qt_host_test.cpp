/*
 * Runs QtHost against real Qt dialogs and a made-up desktop. MessageBox does not return until its
 * box is closed, so each test first queues an action with WhenBoxOpens, which runs inside the
 * modal loop, reads the box and presses a button or key to end the call. The document tests use
 * temporary folders and, for file associations, environment variables that point to such a folder.
 */
#include "qt_test_app.h"
#include "ui/desktop_association.h"
#include "ui/qt_host.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct QtHostTest : ::testing::Test {
    QApplication& app = TestApp();
    QtHost host;
};

TEST_F(QtHostTest, BoxesShowTheirButtonsAndAnswerTheOnePressed)
{
    // One box to show: the buttons asked for, their texts in order, the text of the one to press
    // and the answer expected for it.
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
        {MsgButtons::YesNoDefaultNo, {"Да", "Нет"}, "Да", MsgResult::Yes},
        {MsgButtons::YesNoCancel, {"Да", "Нет", "Отмена"}, "Нет", MsgResult::No},
        {MsgButtons::YesNoCancel, {"Да", "Нет", "Отмена"}, "Отмена", MsgResult::Cancel},
    };
    for (const Case& c : cases) {
        QStringList shown;
        // Has to be queued before the call below, which blocks. Capturing by reference works
        // because the action runs before that call returns.
        WhenBoxOpens([&](QDialog& box) {
            // The texts are read before the press, since the press closes the box.
            shown = ButtonTexts(box);
            Press(box, c.Pressed);
        });
        EXPECT_EQ(host.MessageBox(MsgKind::Warning, c.Buttons, "?"), c.Expected)
            << c.Pressed.toStdString();
        // The order counts: NoOk must give "Нет", "OK", while YesNo gives "Да", "Нет".
        EXPECT_EQ(shown, c.Texts);
    }
}

TEST_F(QtHostTest, ClosingABoxAnswersCancelOrNo)
{
    // Escape answers Cancel where there is such a button, otherwise No, and Ok for a box that has
    // nothing else.
    const std::pair<MsgButtons, MsgResult> cases[] = {{MsgButtons::Ok, MsgResult::Ok},
                                                      {MsgButtons::OkCancel, MsgResult::Cancel},
                                                      {MsgButtons::YesNo, MsgResult::No},
                                                      {MsgButtons::NoOk, MsgResult::No},
                                                      {MsgButtons::YesNoDefaultNo, MsgResult::No},
                                                      {MsgButtons::YesNoCancel, MsgResult::Cancel}};
    for (const auto& [buttons, expected] : cases) {
        WhenBoxOpens([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
        EXPECT_EQ(host.MessageBox(MsgKind::Information, buttons, "text"), expected);
    }
}

TEST_F(QtHostTest, EnterAnswersWithTheDefaultButton)
{
    // YesNo and YesNoDefaultNo show the same two buttons; only the answer to Enter tells them
    // apart.
    const std::pair<MsgButtons, MsgResult> cases[] = {{MsgButtons::YesNo, MsgResult::Yes},
                                                      {MsgButtons::YesNoDefaultNo, MsgResult::No},
                                                      {MsgButtons::YesNoCancel, MsgResult::Yes}};
    for (const auto& [buttons, expected] : cases) {
        WhenBoxOpens([](QDialog& box) {
            // Enter goes to the focused widget inside the box, as a real key would, or to the box
            // itself if nothing there has the focus.
            QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
        });
        EXPECT_EQ(host.MessageBox(MsgKind::Warning, buttons, "?"), expected);
    }
}

TEST_F(QtHostTest, BoxShowsItsTextAsPlainUnwrappedLines)
{
    const std::string longLine(34, ' ');
    // Rich text would swallow the <b> tags and collapse the run of 34 spaces, so this text shows
    // whether the label keeps it literally.
    const std::string text = "Этот знак <.> не принимается!\r\n<b>x</b>\r\n" + longLine +
                             "Все остальное Вам должно быть хорошо известно  !";
    QString title, shown;
    Qt::TextFormat format{};
    // Starts as true so that the check fails if the action never ran.
    bool wraps = true;
    WhenBoxOpens([&](QDialog& box) {
        title = box.windowTitle();
        auto* label = box.findChild<QLabel*>("text");
        shown = label->text();
        format = label->textFormat();
        wraps = label->wordWrap();
        Press(box, "OK");
    });
    host.MessageBox(MsgKind::Error, MsgButtons::Ok, text);
    EXPECT_EQ(title, "Ошибка");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_FALSE(wraps);
    // Each "\r\n" reaches the label as a single "\n"; everything else is unchanged.
    EXPECT_EQ(shown.toStdString(), "Этот знак <.> не принимается!\n<b>x</b>\n" + longLine +
                                       "Все остальное Вам должно быть хорошо известно  !");
}

TEST_F(QtHostTest, FileFilterInQtForm)
{
    EXPECT_EQ(QtFileFilter("Записи|*.kvt"), "Записи (*.kvt)");
    // The input is a flat list of name and pattern pairs divided by '|'. Each pair becomes "name
    // (pattern)", and Qt wants ";;" between them.
    EXPECT_EQ(QtFileFilter("Записи|*.kvt|Все файлы|*.*"), "Записи (*.kvt);;Все файлы (*.*)");
    EXPECT_EQ(QtFileFilter(""), "");
}

TEST_F(QtHostTest, OpeningAMissingDocumentFails)
{
    QTemporaryDir dir;
    // The folder exists and is empty, so only the missing file can be the reason for the refusal.
    EXPECT_FALSE(host.OpenDocument(dir.filePath("Примеры платежей.doc").toStdString()));
    EXPECT_FALSE(host.OpenDocument(dir.path().toStdString()));  // a folder is no document
}

// A desktop of nothing but `dir`: its programs, associations and settings, asked the
// freedesktop way rather than of a running desktop environment.
struct DesktopIn {
    // All eight are saved and cleared. The four folder variables and XDG_CURRENT_DESKTOP then get
    // new values, while the rest stay unset so that they name no running desktop.
    static constexpr const char* Names[] = {
        "XDG_DATA_HOME",       "XDG_DATA_DIRS",   "XDG_CONFIG_HOME",  "XDG_CONFIG_DIRS",
        "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"};
    // Old values, index for index with Names; the destructor relies on that order.
    std::vector<QByteArray> before;
    explicit DesktopIn(const QString& dir)
    {
        for (const char* name : Names) {
            // qgetenv gives a null array for an unset variable and an empty one for a variable set
            // to nothing, which lets the destructor tell the two apart.
            before.push_back(qgetenv(name));
            qunsetenv(name);
        }
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            qputenv(name, dir.toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "X-Generic");
    }
    // The environment belongs to the whole process, so it is put back for the tests that follow. A
    // variable that was unset is unset again, not left empty.
    ~DesktopIn()
    {
        for (size_t i = 0; i < before.size(); ++i)
            before[i].isNull() ? qunsetenv(Names[i]) : qputenv(Names[i], before[i]);
    }
};

TEST_F(QtHostTest, ADocumentNoProgramOpensIsRefusedBeforeTheDesktopGetsIt)
{
    QTemporaryDir dir;
    // Declared after `dir` and so destroyed before it: the variables are restored while the folder
    // still exists.
    const DesktopIn desktop(dir.path());
    const QString report = dir.filePath("Trenvik.txt");
    QFile text(report);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Иванов Иван Иванович\r\n");
    // Closing writes the buffered text to disk before the file is examined.
    text.close();
    EXPECT_FALSE(DesktopHasProgramFor(report));
    EXPECT_FALSE(host.OpenDocument(report.toStdString()));

    QDir(dir.path()).mkdir("applications");
    QFile cache(dir.filePath("applications/mimeinfo.cache"));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    // The cache maps a MIME type to desktop entries. viewer.desktop itself is never created, so
    // the answer below rests on this line alone.
    cache.write("[MIME Cache]\ntext/plain=viewer.desktop;\n");
    cache.close();
    // The same question was answered with false a moment ago, so the associations must be read
    // anew and not remembered. The document is not opened this time, as that would hand it to the
    // desktop.
    EXPECT_TRUE(DesktopHasProgramFor(report));
}

TEST_F(QtHostTest, ProgramFileAndToday)
{
    EXPECT_EQ(host.ProgramFile(), RunningProgramFile());
    EXPECT_EQ(host.Today(), SystemToday());
}

}  // namespace
