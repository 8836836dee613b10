#include "core/months_after.h"
#include "supervision/term_in_months.h"
#include "tick_fixture.h"

namespace {

TEST(TermDaysOfMonths, CalendarMonthsCutToTheMonthsEnd)
{
    struct Case {
        TDateTime issue;
        int months;
        bool lastDayIssueAllowed;
        TDateTime ret;
    } cases[] = {
        {D(15, 1, 2007), 60, false, D(15, 1, 2012)},
        {D(15, 11, 2007), 2, false, D(15, 1, 2008)},  // into the next year
        {D(31, 1, 2007), 1, false, D(28, 2, 2007)},   // cut to February
        {D(31, 1, 2008), 1, false, D(29, 2, 2008)},   // a leap February
        {D(31, 1, 2008), 1, true, D(29, 2, 2008)},    // month end either way
        {D(31, 3, 2007), 1, false, D(30, 4, 2007)},
        {D(30, 4, 2007), 1, false, D(30, 5, 2007)},  // the day kept
        {D(30, 4, 2007), 1, true, D(31, 5, 2007)},   // month end to month end
        {D(29, 2, 2008), 12, true, D(28, 2, 2009)},
        {D(28, 2, 2008), 1, true, D(28, 3, 2008)},  // no month end in a leap year
        {D(28, 2, 2007), 1, true, D(31, 3, 2007)},
        {D(28, 2, 2007), 1, false, D(28, 3, 2007)},
        {D(15, 5, 2008), 300, false, D(15, 5, 2033)},  // 25 years
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthsAfter(c.issue, c.months, c.lastDayIssueAllowed), c.ret)
            << DateToStr(c.issue) << " + " << c.months;
        EXPECT_EQ(TermDaysOfMonths(c.issue, c.months, c.lastDayIssueAllowed),
                  static_cast<int64_t>(c.ret - c.issue))
            << DateToStr(c.issue) << " + " << c.months;
    }
}

using TermInMonths = TickTest;

// Months typed at a user's pace into the term field become its days, and the return date
// follows them as it follows a typed term.
TEST_F(TermInMonths, TheLetterTurnsTheTypedMonthsIntoDays)
{
    struct Case {
        const char* name;
        DealOptions options;
        TDateTime issue;
        std::u32string keys;
        const char *issueAfter, *ret, *term;
    } cases[] = {
        {"five years", DealOptions{.MonthEnd = true}, D(15, 1, 2007), U"60м", "15.01.2007",
         "15.01.2012", "1826"},
        {"capital and Latin letters", DealOptions{.MonthEnd = true}, D(15, 1, 2007), U"60M",
         "15.01.2007", "15.01.2012", "1826"},
        {"the shown term taken as months", DealOptions{.MonthEnd = true}, D(15, 1, 2007), U"м",
         "15.01.2007", "15.03.2022", "5538"},
        {"last day forbidden: counted from the moved issue", DealOptions{.MonthEnd = true},
         D(31, 1, 2007), U"1м", "01.02.2007", "01.03.2007", "28"},
        {"last day allowed: cut to February",
         DealOptions{.MonthEnd = true, .LastDayIssueAllowed = true}, D(31, 1, 2008), U"1м",
         "31.01.2008", "29.02.2008", "29"},
        {"last day allowed: month end to month end",
         DealOptions{.MonthEnd = true, .LastDayIssueAllowed = true}, D(30, 4, 2007), U"1м",
         "30.04.2007", "31.05.2007", "31"},
        {"a Saturday return moves to Monday", DealOptions{.MonthEnd = true, .WeekendCheck = true},
         D(16, 1, 2007), U"5м", "16.01.2007", "18.06.2007", "153"},
    };
    for (const Case& c : cases) {
        Deal(c.options, c.issue, c.issue + 182, c.issue + 30, "182");
        TypeOver(f.Edit5, c.keys);
        Wait(1000);
        EXPECT_EQ(Text(f.DateTimePicker1), c.issueAfter) << c.name;
        EXPECT_EQ(Text(f.DateTimePicker2), c.ret) << c.name;
        EXPECT_EQ(f.Edit5.Text(), c.term) << c.name;
    }
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(TermInMonths, NoMonthsOrTooManyBeep)
{
    Deal(DealOptions{.MonthEnd = true}, D(15, 1, 2007), D(16, 7, 2007), D(28, 2, 2007), "182");
    f.Edit5.SetText("");
    EXPECT_EQ(f.Edit5.KeyPress(U'м'), 0u);
    EXPECT_EQ(f.Edit5.Text(), "");
    EXPECT_EQ(host.Beeps, 1);

    // More months than the longest term: cut to it, as a day count too large is.
    Deal(DealOptions{.MonthEnd = true}, D(15, 1, 2007), D(16, 7, 2007), D(28, 2, 2007), "182");
    TypeOver(f.Edit5, U"99999999999м");
    Wait(1000);
    EXPECT_EQ(f.Edit5.Text(), "9150");
    EXPECT_EQ(Text(f.DateTimePicker2), "03.02.2032");
    EXPECT_GE(host.Beeps, 2);
}

}  // namespace
