// The production calendar's editor in the window: a day's kind and note set by keys and
// saved on OK, «Восстановить» for the shipped days, and F7's button in the main window
// turning the calendar on for the window's dates.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/calendar_editor_command.h"
#include "ui/calendar_editor_dialog.h"
#include "ui/main_window.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>

namespace {

template <typename W>
W& Child(QWidget& parent, const char* name)
{
    auto* found = parent.findChild<W*>(name);
    if (!found)
        throw std::runtime_error(std::string("no ") + name);
    return *found;
}

void PressOk(QWidget& dialog)
{
    Child<QDialogButtonBox>(dialog, "CalendarButtons").button(QDialogButtonBox::Ok)->click();
}

struct CalendarEditorTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    TempFolder documents, report;
    DataFolders folders{
        .Records = report.Dir(), .Report = report.Dir(), .Documents = documents.Dir()};

    CalendarEditorTest()
    {
        std::ofstream(documents.Path() / ShippedCalendarName) << "2025;year;act\n"
                                                                 "2025-05-01;holiday;law\n"
                                                                 "2025-05-02;dayoff;act\n";
    }
    std::string ChangesFile() const { return ReadBytes(report.Path() / CalendarChangesName); }
};

TEST_F(CalendarEditorTest, ADaySetByKeysIsMarkedSavedAndRestored)
{
    {
        CalendarEditorDialog dialog(host, folders, nullptr);
        QCalendarWidget& days = Child<QCalendarWidget>(dialog, "CalendarDays");
        days.setSelectedDate(QDate(2025, 6, 27));
        QWidget* view = days.focusProxy();  // the month's table takes the keys
        ASSERT_NE(view, nullptr);
        QTest::keyClick(view, Qt::Key_Right);  // Saturday the 28th
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Right);  // Monday the 30th
        ASSERT_EQ(days.selectedDate(), QDate(2025, 6, 30));
        QComboBox& kind = Child<QComboBox>(dialog, "DayKindBox");
        kind.setFocus();
        QTest::keyClick(&kind, Qt::Key_Down);
        QTest::keyClick(&kind, Qt::Key_Down);  // the third kind: a day off
        QLineEdit& note = Child<QLineEdit>(dialog, "DayNoteEdit");
        QTest::keyClicks(&note, "branch closed");
        QTest::keyClick(&note, Qt::Key_Return);  // sets the day, and closes nothing
        EXPECT_EQ(dialog.result(), 0);

        const QTextCharFormat marked = days.dateTextFormat(QDate(2025, 6, 30));
        EXPECT_EQ(marked.background().color(), QColor(0xFF, 0xE0, 0x80));
        EXPECT_EQ(marked.foreground().color(), QColor(0xC0, 0x00, 0x00));
        EXPECT_TRUE(days.dateTextFormat(QDate(2025, 5, 30)).background() == QBrush());
        EXPECT_TRUE(Child<QLabel>(dialog, "DayInfoLabel").text().contains("Ваше изменение"));
        PressOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ChangesFile(), "2025-06-30;dayoff;branch closed\n");
    EXPECT_TRUE(host.Boxes.empty());

    CalendarEditorDialog again(host, folders, nullptr);
    QCalendarWidget& days = Child<QCalendarWidget>(again, "CalendarDays");
    days.setSelectedDate(QDate(2025, 6, 30));
    EXPECT_EQ(Child<QComboBox>(again, "DayKindBox").currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(again, "DayNoteEdit").text(), "branch closed");
    Child<QPushButton>(again, "RestoreShippedButton").click();
    EXPECT_TRUE(days.dateTextFormat(QDate(2025, 6, 30)).background() == QBrush());
    // The shipped days are back and still marked as days off.
    EXPECT_EQ(days.dateTextFormat(QDate(2025, 5, 2)).foreground().color(), QColor(0xC0, 0, 0));
    PressOk(again);
    EXPECT_EQ(ChangesFile(), "");
}

TEST_F(CalendarEditorTest, TheCalendarCannotBeTurnedOnWithoutItsFile)
{
    std::filesystem::remove(documents.Path() / ShippedCalendarName);
    CalendarEditorDialog dialog(host, folders, nullptr);
    EXPECT_TRUE(Child<QLabel>(dialog, "CalendarYearsLabel").text().contains("нет"));
    Child<QCheckBox>(dialog, "CalendarOnBox").setChecked(true);
    PressOk(dialog);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(report.Path() / CalendarSettingsName));
}

TEST_F(CalendarEditorTest, TheWindowsButtonTurnsTheCalendarOnForItsDates)
{
    const auto form = CreateMainForm(host);
    form->Calc.Folders = folders;
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    BindCalendarEditorCommand(*form, host, window);
    form->Calc.ClearChangeFlags();

    bool opened = false;
    WhenBoxOpens([&opened](QDialog& dialog) {
        opened = dialog.objectName() == "CalendarEditorDialog";
        QCheckBox& on = Child<QCheckBox>(dialog, "CalendarOnBox");
        on.setFocus();
        QTest::keyClick(&on, Qt::Key_Space);
        PressOk(dialog);
    });
    Child<QToolButton>(window, "SpeedButton11").click();

    EXPECT_TRUE(opened);
    EXPECT_TRUE(host.Boxes.empty());
    ASSERT_TRUE(form->Calc.Calendar);
    EXPECT_FALSE(form->Calc.Calendar->IsWorkingDay(SerialOfValidDate(2025, 5, 2)));
    EXPECT_EQ(form->Calc.IssueDateChanged, 1);  // the tick settles the dates again
    EXPECT_EQ(ReadCalendarSettings(folders), (CalendarSettings{.On = true}));
}

}  // namespace
