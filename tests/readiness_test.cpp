#include "platform/convert_error.h"
#include "tick_fixture.h"

namespace {

struct Readiness : TickTest {
    bool Ready() const
    {
        const bool ready = f.Image2.Enabled;
        EXPECT_EQ(f.Image2.Cursor, ready ? TCursor::Hand : TCursor::NoDrop);
        EXPECT_EQ(f.Image2.Hint,
                  ready ? " Данные готовы к расчету и печати " : " Исходные данные не корректны ");
        return ready;
    }
    std::vector<std::string> Row(int row) const
    {
        const TStringGrid& g = f.StringGrid1;
        return {g.Cell(0, row), g.Cell(1, row), g.Cell(2, row)};
    }
    using Cells = std::vector<std::string>;
};

TEST_F(Readiness, NeedsValidTermsAndABorrower)
{
    EXPECT_FALSE(Ready());
    Tick();
    EXPECT_TRUE(Ready());
    f.Edit1.SetText("");
    Tick();
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(Readiness, GridRowsFollowTheTermsAndTheBalanceDecides)
{
    // 100000 for three periods, payments on the 15th: 15.02, 15.03 and the return 16.04.
    Deal(DealOptions{.PaymentDay = true, .WeekendCheck = true}, D(15, 1, 2007), D(16, 4, 2007),
         D(15, 2, 2007), "91", true);
    f.Edit2.SetText("100000");
    f.Edit6.SetText("15");
    f.StringGrid1.SetCell(2, 1, "60000");
    f.StringGrid1.SetCell(2, 3, "30000");
    Tick();
    EXPECT_EQ(Row(1), (Cells{"1", "15.02.2007", "60000"}));
    EXPECT_EQ(Row(3), (Cells{"3", "16.04.2007", "30000"}));
    EXPECT_EQ(Row(4), (Cells{"", "Не баланс", "-10000"}));
    EXPECT_FALSE(Ready());

    f.StringGrid1.SetCell(2, 3, "40000");
    Tick();
    EXPECT_EQ(Row(4), (Cells{"", "  Баланс", "0"}));
    EXPECT_TRUE(Ready());

    f.Edit5.SetText("60");  // a shorter term: the rows follow, the amounts stay put
    Tick();
    EXPECT_EQ(Row(2), (Cells{"2", "16.03.2007", ""}));  // the return
    EXPECT_EQ(Row(3), (Cells{"", "Не баланс", "-40000"}));
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(Readiness, TermsRefusalIsReportedOncePerInput)
{
    const std::string head = "Срок кредита превышает 25 лет или даты не корректны!\r\n";
    Deal(DealOptions{.MonthEnd = true, .WeekendCheck = true}, D(20, 12, 2006), D(20, 6, 2007),
         D(29, 12, 2006), "182");
    Tick();
    ASSERT_TRUE(Ready());
    f.Edit5.SetText("9150");  // to 08.01.2032: 26 calendar years
    Tick(3);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text.rfind(head, 0), 0u);
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_FALSE(Ready());
    EXPECT_EQ(f.Calc.EventsEnabled, 1);

    f.Edit4.SetText("17");  // the message shows the rate: a new input, a new report
    Tick(2);
    EXPECT_EQ(host.Boxes.size(), 2u);
    EXPECT_EQ(host.Beeps, 2);

    f.Edit5.SetText("9000");
    Tick();
    EXPECT_TRUE(Ready());
    f.Edit5.SetText("9150");  // refused again after a valid input: reported again
    Tick();
    EXPECT_EQ(host.Boxes.size(), 3u);
    EXPECT_FALSE(Ready());
}

TEST_F(Readiness, FieldThatCannotBeReadIsReportedOnceWhileItStays)
{
    Tick();
    f.Edit2.SetText("1,2,3");
    EXPECT_THROW(Tick(), EConvertError);
    EXPECT_EQ(f.Calc.EventsEnabled, 0);
    EXPECT_FALSE(Ready());

    f.Calc.EventsEnabled = 1;  // what the window does once the user closed the error box
    EXPECT_NO_THROW(Tick(3));
    EXPECT_EQ(f.Calc.EventsEnabled, 1);

    f.Edit2.SetText("1,2");
    Tick();
    EXPECT_EQ(f.Edit8.Text(), "0,01");
    EXPECT_TRUE(Ready());
    f.Edit2.SetText("1,2,3");
    EXPECT_THROW(Tick(), EConvertError);
}

}  // namespace
