#include "option_test_support.h"

#include "form/manual_grid_state.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using namespace option_text;

// The states a click starts from, each reached by the user's own clicks after start-up.
enum class Start {
    MonthEnd,           // the initial conditions: boxes 1 and 8
    MonthEndByDays,     // + principal by days
    MonthEndRounded,    // + whole roubles
    MonthEndAllowLast,  // + issue on the last day allowed
    MonthEndNoWeekend,  // weekend check off
    PayDay,             // click 2
    PayDayNoWeekend,    // click 2, then 8
    PayDayInterest,     // click 5
    Annuity,            // click 7
    AnnuityIssueMonth,  // click 7, then 4
};

std::vector<int> ClicksTo(Start start)
{
    switch (start) {
    case Start::MonthEnd:
        return {};
    case Start::MonthEndByDays:
        return {4};
    case Start::MonthEndRounded:
        return {6};
    case Start::MonthEndAllowLast:
        return {3};
    case Start::MonthEndNoWeekend:
        return {8};
    case Start::PayDay:
        return {2};
    case Start::PayDayNoWeekend:
        return {2, 8};
    case Start::PayDayInterest:
        return {5};
    case Start::Annuity:
        return {7};
    case Start::AnnuityIssueMonth:
        return {7, 4};
    }
    return {};
}

struct ClickCase {
    const char* name;
    Start start;
    int click;
    std::string checked;                  // after the click
    std::map<int, std::string> captions;  // captions that change; the others must stay
    bool payDayField;
    bool firstPaymentChanged;
};

const ClickCase clickCases[] = {
    {"MonthEndOnFromPayDay",
     Start::PayDay,
     1,
     "18",
     {{1, MonthEndClicked}, {2, ""}, {5, ""}, {7, AnnuityPaymentOff}},
     false,
     true},
    {"MonthEndOffGoesToPayDay",
     Start::MonthEnd,
     1,
     "28",
     {{1, ""}, {2, PayDayNear}, {5, InterestOnPayDay}},
     true,
     true},
    {"MonthEndOffDropsPrincipalByDays",
     Start::MonthEndByDays,
     1,
     "28",
     {{1, ""}, {2, PayDayNear}, {4, ByMonths}, {5, InterestOnPayDay}},
     true,
     true},
    {"MonthEndOffWithoutWeekendCheck",
     Start::MonthEndNoWeekend,
     1,
     "2",
     {{1, ""}, {2, PayDayNotLater}, {5, InterestOnPayDay}},
     true,
     true},

    {"EmptyCaptionedPayDayBoxClicks",
     Start::MonthEnd,
     2,
     "28",
     {{1, ""}, {2, PayDayNear}, {5, InterestOnPayDay}},
     true,
     true},
    {"PayDayOffLeavesTheAnnuity",
     Start::Annuity,
     2,
     "18",
     {{1, MonthEndClicked}, {2, ""}, {4, ByMonths}, {5, ""}, {7, AnnuityPaymentOff}},
     false,
     true},
    {"PayDayOffEndsMonthEndInterest",
     Start::PayDayInterest,
     2,
     "18",
     {{1, MonthEndClicked}, {2, ""}, {5, ""}, {7, AnnuityPaymentOff}},
     false,
     true},

    {"LastDayIssueAllowed", Start::MonthEnd, 3, "138", {{3, IssueAllowed}}, false, false},
    {"LastDayIssueForbiddenAgain",
     Start::MonthEndAllowLast,
     3,
     "18",
     {{3, IssueForbidden}},
     false,
     false},

    {"PrincipalByDays", Start::MonthEnd, 4, "148", {{4, ByDays}, {7, AnnuityCalcOff}}, false, true},
    {"PrincipalByMonthsAgain", Start::MonthEndByDays, 4, "18", {{4, ByMonths}}, false, true},
    {"AnnuityFirstInIssueMonth", Start::Annuity, 4, "2478", {{4, FirstInIssueMonth}}, true, true},
    {"AnnuityFirstInSecondMonth",
     Start::AnnuityIssueMonth,
     4,
     "278",
     {{4, FirstInSecondMonth}},
     true,
     true},

    {"MonthEndInterestFromMonthEndMode",
     Start::MonthEnd,
     5,
     "258",
     {{1, ""}, {2, PayDayNear}, {5, InterestAtMonthEnd}, {7, AnnuityPaymentOff}},
     true,
     true},
    {"MonthEndInterestLeavesTheAnnuity",
     Start::Annuity,
     5,
     "258",
     {{4, ByMonths}, {5, InterestAtMonthEnd}, {7, AnnuityPaymentOff}},
     true,
     true},
    {"MonthEndInterestOff", Start::PayDayInterest, 5, "28", {{5, InterestOnPayDay}}, true, true},

    {"RoundingOn", Start::MonthEnd, 6, "168", {{6, Rounded}}, false, false},
    {"RoundingOff", Start::MonthEndRounded, 6, "18", {{6, NotRounded}}, false, false},
    {"RoundingLeavesTheAnnuity",
     Start::Annuity,
     6,
     "168",
     {{1, MonthEndClicked}, {2, ""}, {4, ByMonths}, {5, ""}, {6, Rounded}, {7, AnnuityCalcOff}},
     false,
     false},

    {"AnnuityOnFromMonthEndRounded",
     Start::MonthEndRounded,
     7,
     "278",
     {{1, ""},
      {2, PayDayNear},
      {4, FirstInSecondMonth},
      {5, InterestOnPayDay},
      {6, NotRounded},
      {7, AnnuityOn}},
     true,
     true},
    {"AnnuityOnFromPayDayInterest",
     Start::PayDayInterest,
     7,
     "278",
     {{4, FirstInSecondMonth}, {5, InterestOnPayDay}, {7, AnnuityOn}},
     true,
     true},
    {"AnnuityOnWithoutWeekendCheck",
     Start::MonthEndNoWeekend,
     7,
     "27",
     {{1, ""}, {2, PayDayNotLater}, {4, FirstInSecondMonth}, {5, InterestOnPayDay}, {7, AnnuityOn}},
     true,
     true},
    {"AnnuityOffRoundsToRoubles",
     Start::AnnuityIssueMonth,
     7,
     "168",
     {{1, MonthEndClicked}, {2, ""}, {4, ByMonths}, {5, ""}, {6, Rounded}, {7, AnnuityCalcOff}},
     false,
     true},

    {"WeekendCheckOffInPayDayMode",
     Start::PayDay,
     8,
     "2",
     {{2, PayDayNotLater}, {8, WeekendOff}},
     true,
     false},
    {"WeekendCheckOnInPayDayMode",
     Start::PayDayNoWeekend,
     8,
     "28",
     {{2, PayDayNear}, {8, WeekendOn}},
     true,
     false},
    {"WeekendCheckOffInMonthEndMode", Start::MonthEnd, 8, "1", {{8, WeekendOff}}, false, false},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class OptionClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(OptionClick, SwitchesAndRewordsTheBoxes)
{
    const ClickCase& c = GetParam();
    StartedForm started;
    TForm1& form = *started.form;
    for (int n : ClicksTo(c.start))
        Box(form, n).Click();
    form.Calc.FirstPaymentChanged = 0;

    OptionView expected = ViewOptions(form);
    Box(form, c.click).Click();

    expected.Checked = c.checked;
    for (const auto& [n, caption] : c.captions)
        expected.Captions[static_cast<size_t>(n)] = caption;
    expected.PayDayField = c.payDayField;
    const OptionView after = ViewOptions(form);
    EXPECT_EQ(after.Checked, expected.Checked);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(after.Captions[n], expected.Captions[n]) << "CheckBox" << n;
    EXPECT_EQ(form.Edit6.Visible, c.payDayField);
    EXPECT_EQ(form.UpDown1.Visible, c.payDayField);
    EXPECT_EQ(form.Calc.FirstPaymentChanged, c.firstPaymentChanged ? 1 : 0);
    EXPECT_EQ(form.Calc.OptionSyncEnabled, 1);
    EXPECT_EQ(form.Calc.EventsEnabled, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionClick, ::testing::ValuesIn(clickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionClick, AnnuityClosesTheHandEnteredScheduleAndRestartsTheDeferral)
{
    StartedForm started;
    TForm1& form = *started.form;
    OpenManualGrid(form, ManualAmountHeader);
    form.Image1.Visible = false;
    form.Image5.Visible = true;
    form.Edit3.SetText("4");
    form.Calc.DeferralChanged = 0;
    bool eventsWhileSwitching = true;
    form.Edit3.OnChange = [&] { eventsWhileSwitching = form.Calc.EventsEnabled != 0; };

    form.CheckBox7.Click();

    EXPECT_FALSE(IsManualGridOpen(form));
    for (TControl* c : std::initializer_list<TControl*>{
             &form.StringGrid1, &form.SpeedButton3, &form.SpeedButton12, &form.SpeedButton10,
             &form.Image1, &form.Image3, &form.Image4, &form.Image5})
        EXPECT_FALSE(c->Visible) << c->Name;
    EXPECT_TRUE(form.SpeedButton9.Visible);
    EXPECT_EQ(form.Edit3.Text(), "1");
    EXPECT_FALSE(eventsWhileSwitching);
    EXPECT_EQ(form.Calc.EventsEnabled, 1);
}

TEST(OptionClick, ABoxSwitchedWhileTheGuardIsClearRunsNoHandler)
{
    StartedForm started;
    TForm1& form = *started.form;
    const OptionView before = ViewOptions(form);
    form.Calc.OptionSyncEnabled = 0;
    for (int n = 1; n <= 8; ++n)
        Box(form, n).Click();
    OptionView after = ViewOptions(form);
    EXPECT_EQ(after.Checked, "234567");
    after.Checked = before.Checked;
    EXPECT_EQ(after, before);
    EXPECT_EQ(form.Calc.FirstPaymentChanged, 0);
    EXPECT_EQ(form.Calc.OptionSyncEnabled, 0);
}

}  // namespace
