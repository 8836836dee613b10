// The days-off editor's own changes: kept in the report's folder apart from the shipped file,
// read back by a program started afresh, and dropped by the reset.
#include "platform/date_value.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "workdays/calendar_files.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Short form for dates known to be valid, used as the key of a day throughout these tests.
int64_t Serial(int year, int month, int day) { return SerialOfValidDate(year, month, day); }

// 1 and 2 May 2025 are a Thursday and a Friday taken off, and 1 November is a Saturday made a
// working day, so each line changes what the weekday alone would give.
constexpr const char* Shipped = "2025;year;act 1\n"
                                "2025-05-01;holiday;law\n"
                                "2025-05-02;dayoff;act 1\n"
                                "2025-11-01;workday;act 1\n";

// The shipped calendar and the user's changes live in two separate folders. folders is declared
// after both because its initialiser reads their paths.
struct CalendarEditFiles : ::testing::Test {
    TempFolder documents, report;
    DataFolders folders{
        .Records = report.Dir(), .Report = report.Dir(), .Documents = documents.Dir()};

    // The unnamed stream is closed at the end of the statement, so the file is complete before a
    // test reads it.
    CalendarEditFiles() { std::ofstream(documents.Path() / ShippedCalendarName) << Shipped; }

    // Stands for a fresh start of the program: settings and changes are read from disk again, and
    // nothing is carried over in memory.
    CalendarEdit Restarted() const
    {
        return LoadCalendarEdit(folders, ReadCalendarSettings(folders));
    }
    std::string ChangesFile() const { return ReadBytes(report.Path() / CalendarChangesName); }
};

TEST_F(CalendarEditFiles, TheUsersChangesSurviveARestart)
{
    CalendarEdit edit = Restarted();
    edit.Set(Serial(2025, 5, 2), std::nullopt, "our bank works");        // a shipped day off undone
    edit.Set(Serial(2025, 6, 30), DayKind::DayOff, "branch; closed\n");  // a new day off
    // Equal to the shipped kind, so it is not recorded, and the three calls leave two changes.
    edit.Set(Serial(2025, 11, 1), DayKind::WorkDay, "");                 // as shipped: no change
    ASSERT_TRUE(SaveCalendarChanges(folders, edit.Changes()));
    ASSERT_TRUE(SaveCalendarSettings(folders, {.On = true, .PresidentDaysOff = true}));
    const std::string shippedBefore = ReadBytes(documents.Path() / ShippedCalendarName);

    const CalendarEdit again = Restarted();
    EXPECT_EQ(again.Changes(), edit.Changes());
    ASSERT_EQ(again.Changes().size(), 2u);
    // The semicolon separates fields and the line feed separates lines in the file, so each became
    // a space.
    EXPECT_EQ(again.ChangeOf(Serial(2025, 6, 30))->Note, "branch  closed ");
    const ProductionCalendar& calendar = again.Calendar();
    EXPECT_TRUE(calendar.IsWorkingDay(Serial(2025, 5, 2)));
    EXPECT_FALSE(calendar.IsWorkingDay(Serial(2025, 6, 30)));
    EXPECT_TRUE(calendar.IsWorkingDay(Serial(2025, 11, 1)));
    // The day works again for the user while the shipped kind is still reported as a day off,
    // since a change lies over the shipped day and does not replace it.
    EXPECT_EQ(calendar.ShippedKindOf(Serial(2025, 5, 2)), DayKind::DayOff);
    EXPECT_TRUE(calendar.PresidentDaysOff());
    EXPECT_EQ(ReadBytes(documents.Path() / ShippedCalendarName), shippedBefore);
    // What the calculation reads is the same calendar.
    const auto used = CalendarOfSettings(folders);
    ASSERT_TRUE(used);
    EXPECT_FALSE(used->IsWorkingDay(Serial(2025, 6, 30)));
}

TEST_F(CalendarEditFiles, TheResetRestoresTheShippedDays)
{
    CalendarEdit edit = Restarted();
    edit.Set(Serial(2025, 5, 1), DayKind::WorkDay, "");
    edit.Set(Serial(2025, 7, 7), DayKind::Holiday, "note");
    ASSERT_TRUE(SaveCalendarChanges(folders, edit.Changes()));

    CalendarEdit again = Restarted();
    ASSERT_EQ(again.Changes().size(), 2u);
    // Reset empties the changes in memory only. The save that follows is what empties the file for
    // the next start.
    again.Reset();
    EXPECT_TRUE(again.Changes().empty());
    ASSERT_TRUE(SaveCalendarChanges(folders, again.Changes()));
    EXPECT_EQ(ChangesFile(), "");

    const CalendarEdit restored = Restarted();
    for (const int64_t serial : {Serial(2025, 5, 1), Serial(2025, 7, 7)}) {
        // One day is in the shipped file and the other is not, so the reset is checked both for a
        // changed entry and for an added one.
        EXPECT_EQ(restored.Calendar().KindOf(serial), restored.Calendar().ShippedKindOf(serial));
        EXPECT_EQ(restored.ChangeOf(serial), nullptr);
    }
    EXPECT_FALSE(restored.Calendar().IsWorkingDay(Serial(2025, 5, 1)));
    EXPECT_TRUE(restored.Calendar().IsWorkingDay(Serial(2025, 7, 7)));
}

TEST(CalendarChangesText, NotesAreAThirdFieldAndOlderLinesStillRead)
{
    const std::vector<CalendarChange> changes =
        ParseCalendarChanges("2025-05-02;plain\r\n2025-06-30;dayoff;branch closed\n");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], (CalendarChange{Serial(2025, 5, 2), std::nullopt, ""}));
    EXPECT_EQ(changes[1], (CalendarChange{Serial(2025, 6, 30), DayKind::DayOff, "branch closed"}));
    EXPECT_EQ(FormatCalendarChanges(changes),
              "2025-05-02;plain\n2025-06-30;dayoff;branch closed\n");
}

}  // namespace
