// The production calendar's editor in the window: the year's days walked by keys across
// months and years, a day's kind and note set by keys and saved on OK, «Восстановить» for
// the shipped days, and F7's button in the main window turning the calendar on for the
// window's dates and showing so beside the weekend check.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/calendar_editor_command.h"
#include "ui/calendar_editor_dialog.h"
#include "ui/calendar_year_view.h"
#include "ui/main_window.h"
#include "ui/russian_qt.h"
#include "widget_lookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Finds the button by its standard role, so the caption's language does not matter. The click is
// handled before this returns, and the result and the files can be checked straight away.
void PressOk(QWidget& dialog)
{
    Child<QDialogButtonBox>(dialog, "CalendarButtons").button(QDialogButtonBox::Ok)->click();
}

// Shipped calendar and user's changes live in separate temporary folders: the first under
// Documents, the second in the report folder, which also serves for records. The folders are
// declared before the struct that takes their paths.
struct CalendarEditorTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    TempFolder documents, report;
    DataFolders folders{
        .Records = report.Dir(), .Report = report.Dir(), .Documents = documents.Dir()};

    CalendarEditorTest()
    {
        // One line opens the year and each further line gives a date, a kind and a note. 2 May
        // 2025 is a Friday, so it is a day off only because the file says so. The temporary stream
        // closes at the end of the statement, which puts the whole text on disk before a dialog
        // reads it.
        std::ofstream(documents.Path() / ShippedCalendarName) << "2025;year;act\n"
                                                                 "2025-05-01;holiday;law\n"
                                                                 "2025-05-02;dayoff;act\n";
    }
    std::string ChangesFile() const { return ReadBytes(report.Path() / CalendarChangesName); }
};

TEST_F(CalendarEditorTest, ADaySetByKeysIsMarkedSavedAndRestored)
{
    {
        // The block destroys this dialog before the second one is made, so what the second shows
        // has to come from the saved file.
        CalendarEditorDialog dialog(host, folders, nullptr);
        CalendarYearView& days = Child<CalendarYearView>(dialog, "CalendarDays");
        days.SelectDate(QDate(2025, 6, 27));
        QTableWidget& june = days.MonthTable(6);
        QTest::keyClick(&june, Qt::Key_Right);  // Saturday the 28th
        QTest::keyClick(&june, Qt::Key_Right);
        QTest::keyClick(&june, Qt::Key_Right);  // Monday the 30th
        // Stops the test if the walk went astray, since the keys below would otherwise change
        // another day.
        ASSERT_EQ(days.SelectedDate(), QDate(2025, 6, 30));
        QComboBox& kind = Child<QComboBox>(dialog, "DayKindBox");
        kind.setFocus();
        QTest::keyClick(&kind, Qt::Key_Down);
        QTest::keyClick(&kind, Qt::Key_Down);  // the third kind: a day off
        QLineEdit& note = Child<QLineEdit>(dialog, "DayNoteEdit");
        QTest::keyClicks(&note, "branch closed");
        QTest::keyClick(&note, Qt::Key_Return);  // sets the day, and closes nothing
        // QDialog's result is 0 until it is accepted, and Accepted is 1, so this shows that Return
        // in the note field did not act as OK.
        EXPECT_EQ(dialog.result(), 0);

        // Two signs are checked apart: the background marks a day the user changed, the text
        // colour a day that is not worked. The same news must be in the accessible text, for users
        // who cannot see colours. 30 May, left untouched, has no background.
        const QTableWidgetItem& marked = *days.DayItem(QDate(2025, 6, 30));
        EXPECT_EQ(marked.background().color(), QColor(0xFF, 0xE0, 0x80));
        EXPECT_EQ(marked.foreground().color(), QColor(0xC0, 0x00, 0x00));
        EXPECT_TRUE(marked.data(Qt::AccessibleTextRole).toString().contains("ваше изменение"));
        EXPECT_EQ(days.DayItem(QDate(2025, 5, 30))->background().style(), Qt::NoBrush);
        EXPECT_TRUE(Child<QLabel>(dialog, "DayInfoLabel").text().contains("Ваше изменение"));
        PressOk(dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The changes are saved apart from the shipped days: one line for the one day changed, and
    // neither of the two shipped holidays.
    EXPECT_EQ(ChangesFile(), "2025-06-30;dayoff;branch closed\n");
    EXPECT_TRUE(host.Boxes.empty());

    CalendarEditorDialog again(host, folders, nullptr);
    CalendarYearView& days = Child<CalendarYearView>(again, "CalendarDays");
    days.SelectDate(QDate(2025, 6, 30));
    // Index 2 is where the two Down presses ended, counted from 0, so kind and note have both
    // survived the file.
    EXPECT_EQ(Child<QComboBox>(again, "DayKindBox").currentIndex(), 2);
    EXPECT_EQ(Child<QLineEdit>(again, "DayNoteEdit").text(), "branch closed");
    // Drops the user's changes, not the shipped days: 30 June loses its mark, while 2 May stays
    // red and bold.
    Child<QPushButton>(again, "RestoreShippedButton").click();
    EXPECT_EQ(days.DayItem(QDate(2025, 6, 30))->background().style(), Qt::NoBrush);
    // The shipped days are back, still days off and in bold; a plain Wednesday is neither.
    const QTableWidgetItem& shipped = *days.DayItem(QDate(2025, 5, 2));
    EXPECT_EQ(shipped.foreground().color(), QColor(0xC0, 0, 0));
    EXPECT_TRUE(shipped.font().bold());
    const QTableWidgetItem& plain = *days.DayItem(QDate(2025, 5, 14));
    EXPECT_NE(plain.foreground().color(), QColor(0xC0, 0, 0));
    EXPECT_FALSE(plain.font().bold());
    PressOk(again);
    // With nothing changed against the shipped days, OK leaves no entry behind.
    EXPECT_EQ(ChangesFile(), "");
}

TEST_F(CalendarEditorTest, KeysAndClicksWalkTheDaysAcrossMonthsAndYears)
{
    CalendarEditorDialog dialog(host, folders, nullptr);
    CalendarYearView& days = Child<CalendarYearView>(dialog, "CalendarDays");
    // Each row is a start, a key and the day it must reach. Up and Down move seven days (29 May +
    // 7 = 5 June), Home and End go to the ends of the month, Page Up and Page Down move a year,
    // and Ctrl with Right or Down moves a month or a year. Where the target month is shorter, its
    // last day is taken: 31 January becomes 28 February, and 29 February 2024 becomes 28 February
    // 2025. The shipped file covers 2025, yet the walk goes on into 2024 and 2026.
    const struct {
        QDate from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QDate to;
    } walks[] = {
        {{2025, 6, 30}, Qt::Key_Right, {}, {2025, 7, 1}},
        {{2025, 1, 1}, Qt::Key_Left, {}, {2024, 12, 31}},
        {{2025, 5, 29}, Qt::Key_Down, {}, {2025, 6, 5}},
        {{2025, 3, 3}, Qt::Key_Up, {}, {2025, 2, 24}},
        {{2025, 5, 15}, Qt::Key_Home, {}, {2025, 5, 1}},
        {{2025, 2, 15}, Qt::Key_End, {}, {2025, 2, 28}},
        {{2024, 2, 29}, Qt::Key_PageDown, {}, {2025, 2, 28}},
        {{2025, 5, 15}, Qt::Key_PageUp, {}, {2024, 5, 15}},
        {{2025, 1, 31}, Qt::Key_Right, Qt::ControlModifier, {2025, 2, 28}},
        {{2025, 12, 10}, Qt::Key_Down, Qt::ControlModifier, {2026, 12, 10}},
    };
    for (const auto& walk : walks) {
        // Names the row in a failure message, as the checks below are shared by the whole table.
        SCOPED_TRACE((walk.from.toString(Qt::ISODate) + " → " + walk.to.toString(Qt::ISODate))
                         .toStdString());
        // Starts each row afresh, since the row before may have left the view in another year.
        days.SelectDate(walk.from);
        QTest::keyClick(&days.MonthTable(walk.from.month()), walk.key, walk.modifiers);
        ASSERT_EQ(days.SelectedDate(), walk.to);
        QTableWidget& shown = days.MonthTable(walk.to.month());
        // Comparing the whole list also proves that no second day is selected in this month.
        EXPECT_EQ(shown.selectedItems(), QList{days.DayItem(walk.to)});
        EXPECT_EQ(shown.focusPolicy(), Qt::StrongFocus);  // the one tab stop of the year
        // Skipped when both dates share a month number, as with 29 February 2024 and 28 February
        // 2025: the same table serves both years and rightly keeps its selection and tab stop.
        if (walk.from.month() != walk.to.month()) {
            EXPECT_TRUE(days.MonthTable(walk.from.month()).selectedItems().isEmpty());
            EXPECT_EQ(days.MonthTable(walk.from.month()).focusPolicy(), Qt::ClickFocus);
        }
        EXPECT_TRUE(shown.accessibleName().endsWith(" " + QString::number(walk.to.year())));
        EXPECT_TRUE(Child<QLabel>(dialog, "DayInfoLabel")
                        .text()
                        .contains(RussianLocale().toString(walk.to, "d MMMM yyyy")));
    }

    // The last walk ended in 2026. Selecting a January day must take the whole view back to 2025,
    // so July is checked although no day in it was chosen.
    days.SelectDate({2025, 1, 15});
    EXPECT_EQ(days.MonthTable(7).accessibleName(), "Июль 2025");
    QTableWidget& march = days.MonthTable(3);
    // Item rectangles are in the viewport's coordinates, so the clicks go to the viewport and not
    // to the table.
    const QRect eighth = march.visualItemRect(days.DayItem({2025, 3, 8}));
    QTest::mouseClick(march.viewport(), Qt::LeftButton, {}, eighth.center());
    EXPECT_EQ(days.SelectedDate(), QDate(2025, 3, 8));
    // A blank cell before the month's first day selects nothing.
    QTest::mouseClick(march.viewport(), Qt::LeftButton, {},
                      march.visualRect(march.model()->index(0, 0)).center());
    // 1 March 2025 is a Saturday, so the first cell of the top row holds no date and the 8th stays
    // selected.
    EXPECT_EQ(days.SelectedDate(), QDate(2025, 3, 8));
}

TEST_F(CalendarEditorTest, TheCalendarCannotBeTurnedOnWithoutItsFile)
{
    // Removed before the dialog is built, so the dialog meets a missing calendar from the start.
    std::filesystem::remove(documents.Path() / ShippedCalendarName);
    CalendarEditorDialog dialog(host, folders, nullptr);
    EXPECT_TRUE(Child<QLabel>(dialog, "CalendarYearsLabel").text().contains("нет"));
    Child<QCheckBox>(dialog, "CalendarOnBox").setChecked(true);
    PressOk(dialog);
    // OK is refused: the dialog is not accepted, one message box explains, and no settings file is
    // written that would turn the calendar on.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(report.Path() / CalendarSettingsName));
}

TEST_F(CalendarEditorTest, TheWindowsButtonTurnsTheCalendarOnForItsDates)
{
    const auto form = CreateMainForm(host);
    // Points the form at the temporary folders before the command is bound and run, so that it
    // finds the calendar written by the fixture.
    form->Calc.Folders = folders;
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    BindCalendarEditorCommand(*form, host, window);
    // Starts with no change pending, so the flag checked after the dialog closes was raised by the
    // command.
    form->Calc.ClearChangeFlags();

    const QLabel& mark = Child<QLabel>(window, "CalendarStateMark");
    EXPECT_TRUE(mark.isHidden());  // off: the window as it always was
    bool opened = false;
    // Queued before the click, because the click returns only after the dialog has closed.
    WhenBoxOpens([&opened](QDialog& dialog) {
        opened = dialog.objectName() == "CalendarEditorDialog";
        QCheckBox& on = Child<QCheckBox>(dialog, "CalendarOnBox");
        on.setFocus();
        // Space toggles the focused box; it starts unticked because no settings have been saved
        // yet.
        QTest::keyClick(&on, Qt::Key_Space);
        PressOk(dialog);
    });
    Child<QToolButton>(window, "SpeedButton11").click();

    EXPECT_TRUE(opened);
    EXPECT_TRUE(host.Boxes.empty());
    // Stops here if there is no calendar, since the next line dereferences it.
    ASSERT_TRUE(form->Calc.Calendar);
    // An ordinary Friday by the week, so a plain weekend check would call it a working day; the
    // answer comes from the shipped file.
    EXPECT_FALSE(form->Calc.Calendar->IsWorkingDay(SerialOfValidDate(2025, 5, 2)));
    EXPECT_EQ(form->Calc.IssueDateChanged, 1);  // the tick settles the dates again
    EXPECT_EQ(ReadCalendarSettings(folders), (CalendarSettings{.On = true}));
    EXPECT_FALSE(mark.isHidden());
    EXPECT_EQ(mark.accessibleName(), "Производственный календарь включен");
    // On the weekend check's line, at its right end, clear of its caption.
    const QWidget& weekendCheck = Child<QCheckBox>(window, "CheckBox8");
    EXPECT_EQ(mark.geometry().right(), weekendCheck.geometry().right());
    EXPECT_EQ(mark.geometry().top(), weekendCheck.geometry().top());
    // sizeHint is the width the check box needs for its indicator and caption, so its left edge
    // plus that width is where the caption ends, and the mark must start beyond it.
    EXPECT_GT(mark.geometry().left(),
              weekendCheck.geometry().left() + weekendCheck.sizeHint().width());

    // Opened again, the dialog takes the opposite choice: unticking the box removes the calendar
    // from the form and hides the mark.
    WhenBoxOpens([](QDialog& dialog) {
        Child<QCheckBox>(dialog, "CalendarOnBox").setChecked(false);
        PressOk(dialog);
    });
    Child<QToolButton>(window, "SpeedButton11").click();
    EXPECT_FALSE(form->Calc.Calendar);
    EXPECT_TRUE(mark.isHidden());
}

}  // namespace
