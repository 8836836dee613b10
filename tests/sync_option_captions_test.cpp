#include "option_test_support.h"

#include "form/manual_grid_state.h"
#include "options/options.h"

#include <gtest/gtest.h>

namespace {

using namespace option_text;

struct SyncCase {
    const char* name;
    std::string record;   // boxes checked in the record
    std::string checked;  // after loading
    std::array<std::string, 9> captions;
};

const SyncCase syncCases[] = {
    {"MonthEndMode",
     "18",
     "18",
     {"", MonthEndSynced, "", IssueForbidden, ByMonths, "", NotRounded, AnnuityPaymentOff,
      WeekendOn}},
    // A record saved with principal by days comes back with it.
    {"MonthEndByDaysKeepsCheckBox4",
     "1348",
     "1348",
     {"", MonthEndSynced, "", IssueAllowed, ByDays, "", NotRounded, AnnuityPaymentOff, WeekendOn}},
    {"PayDayByDaysKeepsCheckBox4",
     "246",
     "246",
     {"", "", PayDayNotLater, IssueForbidden, ByDays, InterestOnPayDay, Rounded, AnnuityCalcOff,
      WeekendOff}},
    {"PayDayMonthEndInterest",
     "258",
     "258",
     {"", "", PayDayNear, IssueForbidden, ByMonths, InterestAtMonthEnd, NotRounded,
      AnnuityPaymentOff, WeekendOn}},
    {"AnnuityFirstInIssueMonthKept",
     "2478",
     "2478",
     {"", "", PayDayNear, IssueForbidden, FirstInIssueMonth, InterestOnPayDay, NotRounded,
      AnnuityOn, WeekendOn}},
    {"AnnuitySecondMonth",
     "27",
     "27",
     {"", "", PayDayNotLater, IssueForbidden, FirstInSecondMonth, InterestOnPayDay, NotRounded,
      AnnuityOn, WeekendOff}},
    // No box: payment-day mode is the one switched on.
    {"NeitherModeGivesPayDay",
     "",
     "2",
     {"", "", PayDayNotLater, IssueForbidden, ByMonths, InterestOnPayDay, NotRounded,
      AnnuityCalcOff, WeekendOff}},
    {"BothModesGiveMonthEnd",
     "1258",
     "18",
     {"", MonthEndSynced, "", IssueForbidden, ByMonths, "", NotRounded, AnnuityPaymentOff,
      WeekendOn}},
    {"MonthEndDropsTheAnnuity",
     "1478",
     "148",
     {"", MonthEndSynced, "", IssueForbidden, ByDays, "", NotRounded, AnnuityPaymentOff,
      WeekendOn}},
    {"MonthEndInterestDropsTheAnnuity",
     "578",
     "258",
     {"", "", PayDayNear, IssueForbidden, ByMonths, InterestAtMonthEnd, NotRounded,
      AnnuityPaymentOff, WeekendOn}},
    // Rounding does not apply to an annuity: the pair cannot come back together.
    {"AnnuityDropsRounding",
     "2678",
     "278",
     {"", "", PayDayNear, IssueForbidden, FirstInSecondMonth, InterestOnPayDay, NotRounded,
      AnnuityOn, WeekendOn}},
    {"MonthEndKeepsRoundingOfADroppedAnnuity",
     "1678",
     "168",
     {"", MonthEndSynced, "", IssueForbidden, ByMonths, "", Rounded, AnnuityPaymentOff, WeekendOn}},
};

void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class SyncOptions : public ::testing::TestWithParam<SyncCase> {};

TEST_P(SyncOptions, RestoresStatesAndCaptionsOfARecord)
{
    const SyncCase& c = GetParam();
    StartedForm started;
    TForm1& form = *started.form;
    form.Calc.FirstPaymentChanged = 0;
    LoadOptions(form, BoxesChecked(c.record));
    const OptionView view = ViewOptions(form);
    EXPECT_EQ(view.Checked, c.checked);
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(view.Captions[n], c.captions[n]) << "CheckBox" << n;
    EXPECT_EQ(view.PayDayField, form.CheckBox2.Checked());
    EXPECT_EQ(form.Calc.FirstPaymentChanged, 0) << "no click handler ran";
}

INSTANTIATE_TEST_SUITE_P(Table, SyncOptions, ::testing::ValuesIn(syncCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SyncOptionCaptions, LeavesTheOptionGuardAsItFoundIt)
{
    StartedForm started;
    TForm1& form = *started.form;
    for (uint8_t guard : {0, 1}) {
        form.Calc.OptionSyncEnabled = guard;
        SyncOptionCaptions(form);
        EXPECT_EQ(form.Calc.OptionSyncEnabled, guard);
    }
}

TEST(SyncOptionCaptions, AnAnnuityRecordHidesTheGridAndItsArrows)
{
    StartedForm started;
    TForm1& form = *started.form;
    LoadOptions(form, BoxesChecked("27"));
    EXPECT_FALSE(IsManualGridOpen(form));
    EXPECT_TRUE(form.SpeedButton9.Visible);
    for (TControl* c : std::initializer_list<TControl*>{&form.StringGrid1, &form.SpeedButton3,
                                                        &form.SpeedButton12, &form.Image1,
                                                        &form.Image3, &form.Image4, &form.Image5})
        EXPECT_FALSE(c->Visible) << c->Name;
}

TEST(SyncOptionCaptions, AGridRecordComesBackWithoutTheAnnuity)
{
    StartedForm started;
    TForm1& form = *started.form;
    LoadOptions(form, BoxesChecked("278"), true);
    EXPECT_TRUE(IsManualGridOpen(form));
    EXPECT_EQ(CheckedBoxes(form), "28");
    EXPECT_EQ(form.StringGrid1.Cell(2, 0), " Сумма плат.");
}

}  // namespace
