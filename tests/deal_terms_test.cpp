#include "app/main_form.h"
#include "form/manual_grid_state.h"
#include "platform/convert_error.h"
#include "platform/number_reading.h"
#include "platform/scripted_host.h"
#include "terms/deal_terms.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ErrorOf(auto&& read)
{
    try {
        read();
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "";
}

// Each number field lands in its own member, as text and as the number read from it, and
// in no other.
TEST(DealTermsTest, EachFieldIsItsOwnMember)
{
    struct Case {
        TEdit TForm1::*field;
        FieldNumber DealTerms::*member;
    };
    const Case cases[] = {
        {&TForm1::Edit2, &DealTerms::Amount},
        {&TForm1::Edit5, &DealTerms::TermDays},
        {&TForm1::Edit4, &DealTerms::Rate},
        {&TForm1::Edit7, &DealTerms::CommissionPercent},
        {&TForm1::Edit6, &DealTerms::PaymentDay},
    };
    ScriptedHost host;
    auto form = CreateMainForm(host);
    for (const Case& c : cases) {
        (form.get()->*c.field).SetText("4321,5");
        const DealTerms terms = ReadDealTerms(*form);
        EXPECT_EQ((terms.*c.member).Text(), "4321,5");
        EXPECT_EQ((terms.*c.member).Value(), ReadDecimal("4321,5"));
        for (const Case& other : cases) {
            if (other.member != c.member) {
                EXPECT_NE((terms.*other.member).Text(), "4321,5");
            }
        }
        (form.get()->*c.field).SetText("1");
    }
    form->Edit1.SetText("Иванов");
    form->Edit3.SetText("7");
    form->DateTimePicker1.Date = 40000;
    form->DateTimePicker2.Date = 40300;
    form->DateTimePicker3.Date = 40100;
    const DealTerms terms = ReadDealTerms(*form);
    EXPECT_EQ(terms.Borrower, "Иванов");
    EXPECT_EQ(terms.DeferralText, "7");
    EXPECT_EQ(terms.Dates.Issue, 40000);
    EXPECT_EQ(terms.Dates.Return, 40300);
    EXPECT_EQ(terms.Dates.FirstRepayment, 40100);
    EXPECT_EQ(terms.Options, ReadDealOptions(*form));
}

// A text that is no number is read with the deal without a failure; its number fails
// where it is used, every time, with the very error reading the field there gives.
TEST(DealTermsTest, UnreadableNumberFailsWhereUsed)
{
    for (const std::string text : {"", "1,,5", "12 000", "abc", "1e", "-"}) {
        SCOPED_TRACE(text);
        const FieldNumber number(text);
        const std::string expected = ErrorOf([&] { ReadDecimal(text); });
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(ErrorOf([&] { number.Value(); }), expected);
        EXPECT_EQ(ErrorOf([&] { number.Value(); }), expected);
    }
    for (const std::string text : {"0", " 12,5 ", "-3", "1e3", "999999999999,99"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(FieldNumber(text).Value(), ReadDecimal(text));
    }
}

// The typed amounts are read while the grid is open, up to the last row that ever held a
// text, and not when the caller skips them.
TEST(DealTermsTest, ManualAmountsWhileTheGridIsOpen)
{
    ScriptedHost host;
    auto form = CreateMainForm(host);
    TStringGrid& grid = form->StringGrid1;
    grid.SetCell(0, 1, "1");
    grid.SetCell(2, 1, "100,5");
    grid.SetCell(0, 2, "2");
    grid.SetCell(2, 3, "x");
    EXPECT_TRUE(ReadDealTerms(*form).ManualAmounts.empty());

    OpenManualGrid(*form, ManualAmountHeader);
    const DealTerms terms = ReadDealTerms(*form);
    ASSERT_TRUE(terms.ManualGridOpen);
    EXPECT_GE(terms.ManualAmounts.size(), 3u);
    EXPECT_EQ(terms.ManualAmount(1).Value(), ReadDecimal("100,5"));
    EXPECT_EQ(terms.ManualAmount(2).Text(), "");
    EXPECT_THROW(terms.ManualAmount(3).Value(), EConvertError);
    EXPECT_EQ(terms.ManualAmount(4).Text(), "");
    EXPECT_EQ(terms.ManualAmount(0).Text(), "");

    EXPECT_TRUE(ReadDealTerms(*form, ManualAmountsReading::Skip).ManualAmounts.empty());
}

}  // namespace
