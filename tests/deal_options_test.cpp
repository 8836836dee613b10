#include "option_test_support.h"
#include "options/deal_options.h"

#include <gtest/gtest.h>

namespace {

// Each member stands for its own box: set alone, it checks that box and no other, and it
// reads back from the box alone.
TEST(DealOptionsTest, EachMemberIsItsOwnBox)
{
    struct Case {
        bool DealOptions::*member;
        int box;
    };
    const Case cases[] = {
        {&DealOptions::MonthEnd, 1},
        {&DealOptions::PaymentDay, 2},
        {&DealOptions::LastDayIssueAllowed, 3},
        {&DealOptions::ByDays, 4},
        {&DealOptions::InterestAtMonthEnd, 5},
        {&DealOptions::WholeRoubles, 6},
        {&DealOptions::Annuity, 7},
        {&DealOptions::WeekendCheck, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        StartedForm started;
        TForm1& form = *started.form;
        DealOptions options;
        options.*c.member = true;
        SetDealOptions(form, options);
        EXPECT_EQ(CheckedBoxes(form), std::to_string(c.box));
        EXPECT_EQ(ReadDealOptions(form), options);
        EXPECT_EQ(CheckedBoxNumbers(options), std::to_string(c.box));
    }
}

// Setting the boxes leaves the option guard as it was and runs no click handler: the
// captions stay as they were.
TEST(DealOptionsTest, SettingTheBoxesRunsNoHandler)
{
    StartedForm started;
    TForm1& form = *started.form;
    const OptionView before = ViewOptions(form);
    form.Calc.OptionSyncEnabled = 1;
    SetDealOptions(form, {.PaymentDay = true, .Annuity = true, .WeekendCheck = true});
    EXPECT_EQ(form.Calc.OptionSyncEnabled, 1);
    EXPECT_EQ(ViewOptions(form).Captions, before.Captions);
    EXPECT_EQ(CheckedBoxes(form), "278");
}

}  // namespace
