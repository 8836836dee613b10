#include "option_test_support.h"

#include "core/initial_conditions.h"
#include "form/manual_grid_state.h"
#include "records/record_changes.h"

#include <gtest/gtest.h>

namespace {

using namespace option_text;

struct TodayCase {
    const char* name;
    TDateTime today;
    const char* issue;
    const char* returnDate;
    const char* term;
    const char* deferral;
    const char* firstRepayment;
};

const TodayCase todayCases[] = {
    {"Wednesday", EncodeDate(2008, 5, 14), "14.05.2008", "14.05.2009", "365", "2", "30.06.2008"},
    {"SaturdayLastDay", EncodeDate(2008, 5, 31), "02.06.2008", "02.06.2009", "365", "2",
     "31.07.2008"},
    {"SaturdayBeforeLastDay", EncodeDate(2008, 11, 29), "01.12.2008", "01.12.2009", "365", "2",
     "30.01.2009"},
    {"SundayBeforeLastDay", EncodeDate(2008, 6, 29), "30.06.2008", "30.06.2009", "365", "1",
     "31.07.2008"},
    // Two days before the end: the Saturday goes one day on, then to the Monday, the last day.
    {"SaturdayTwoDaysBeforeLastDay", EncodeDate(2008, 6, 28), "30.06.2008", "30.06.2009", "365",
     "1", "31.07.2008"},
    {"WeekdayLastDay", EncodeDate(2008, 6, 30), "01.07.2008", "01.07.2009", "365", "2",
     "29.08.2008"},
    // A year on is a Saturday: the return moves to the Monday and the term grows.
    {"ReturnOnSaturday", EncodeDate(2008, 6, 13), "13.06.2008", "15.06.2009", "367", "2",
     "31.07.2008"},
};

void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }

class InitialConditionsToday : public ::testing::TestWithParam<TodayCase> {};

TEST_P(InitialConditionsToday, SetsTheDatesFromToday)
{
    const TodayCase& c = GetParam();
    ScriptedHost host;
    host.TodayValue = c.today;
    auto form = CreateMainForm(host);
    SpeedButton13Click(*form);
    EXPECT_EQ(DateToStr(form->DateTimePicker1.Date), c.issue);
    EXPECT_EQ(DateToStr(form->DateTimePicker2.Date), c.returnDate);
    EXPECT_EQ(form->Edit5.Text(), c.term);
    EXPECT_EQ(form->Edit3.Text(), c.deferral);
    EXPECT_EQ(DateToStr(form->DateTimePicker3.Date), c.firstRepayment);
}

INSTANTIATE_TEST_SUITE_P(Table, InitialConditionsToday, ::testing::ValuesIn(todayCases),
                         [](const auto& info) { return std::string(info.param.name); });

void ExpectStartingState(TForm1& form)
{
    EXPECT_EQ(form.Edit1.Text(), "ООО Начальные условия");
    EXPECT_EQ(form.Edit2.Text(), "1000000");
    EXPECT_EQ(form.Edit4.Text(), "18");
    EXPECT_EQ(form.Edit6.Text(), "10");
    const OptionView view = ViewOptions(form);
    EXPECT_EQ(view.Checked, "18");
    const std::array<std::string, 9> captions = {
        "",         MonthEndSynced,    "",       IssueForbidden, ByMonths, "",
        NotRounded, AnnuityPaymentOff, WeekendOn};
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(view.Captions[n], captions[n]) << "CheckBox" << n;
    EXPECT_FALSE(view.PayDayField);
    EXPECT_FALSE(form.Edit6.Visible || form.UpDown1.Visible);
    EXPECT_FALSE(IsManualGridOpen(form));
    EXPECT_TRUE(form.SpeedButton9.Visible);
    EXPECT_FALSE(form.StringGrid1.Visible || form.SpeedButton3.Visible ||
                 form.SpeedButton12.Visible);
    const CalcState& c = form.Calc;
    EXPECT_EQ(c.TermChanged + c.DeferralChanged + c.IssueDateChanged + c.ReturnDateChanged +
                  c.FirstPaymentChanged,
              0);
    EXPECT_EQ(c.EventsEnabled, 1);
    EXPECT_EQ(c.OptionSyncEnabled, 1);
}

TEST(InitialConditions, FirstRunAfterStartUpIsSilent)
{
    ScriptedHost host;
    auto form = CreateMainForm(host);
    SpeedButton13Click(*form);
    ExpectStartingState(*form);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST(InitialConditions, TheButtonResetsEveryOptionAndConfirms)
{
    StartedForm started;
    TForm1& form = *started.form;
    // Annuity with its first payment in the issue month, weekend check off, last-day issue
    // allowed, and some typing and change flags pending.
    for (int n : {7, 4, 8, 3})
        Box(form, n).Click();
    form.Edit1.SetText("ООО Ромашка");
    form.Edit6.SetText("25");
    form.Calc.TermChanged = form.Calc.DeferralChanged = form.Calc.IssueDateChanged = 1;
    form.Calc.ReturnDateChanged = 1;
    uint8_t eventsWhileBoxOpen = 1;
    started.host.WhileBoxOpen = [&] { eventsWhileBoxOpen = form.Calc.EventsEnabled; };

    started.host.Answers = {MsgResult::No};  // the edits are not to be saved
    form.SpeedButton13.Click();

    ExpectStartingState(form);
    ASSERT_EQ(started.host.Boxes.size(), 2u);
    EXPECT_EQ(started.host.Boxes[0].Text, AskSaveRecordChanges);
    EXPECT_EQ(started.host.Boxes[1].Kind, MsgKind::Information);
    EXPECT_EQ(started.host.Boxes[1].Buttons, MsgButtons::Ok);
    EXPECT_EQ(started.host.Boxes[1].Text, "Начальные условия установлены !\r\n");
    EXPECT_EQ(eventsWhileBoxOpen, 0);
}

TEST(InitialConditions, ClosesTheGridAndEmptiesOnlyItsAmounts)
{
    StartedForm started;
    TForm1& form = *started.form;
    OpenManualGrid(form, ManualAmountHeader);
    for (int row : {1, 2, 312}) {
        form.StringGrid1.SetCell(0, row, std::to_string(row));
        form.StringGrid1.SetCell(2, row, "1000");
    }
    started.host.Answers = {MsgResult::No};
    form.SpeedButton13.Click();
    EXPECT_FALSE(IsManualGridOpen(form));
    for (int row : {1, 2, 312}) {
        EXPECT_EQ(form.StringGrid1.Cell(2, row), "") << row;
        EXPECT_EQ(form.StringGrid1.Cell(0, row), std::to_string(row)) << row;
    }
    EXPECT_EQ(form.StringGrid1.Cell(2, 0), " Сумма платежа");
}

}  // namespace
