/*
 * Runs CheckManualBalance on a hand-filled payment grid and pins down its answer, the single
 * message it shows on refusal, and the state it leaves in Calc.EventsEnabled. The check reads the
 * form's controls, so the cases first go through EnterGrid, which lays down the amount, the
 * payment rows and the balance line under them. An accepted schedule leaves events off, while a
 * refusal switches them on again.
 */
#include "app/main_form.h"
#include "core/manual_balance.h"
#include "form/manual_grid_state.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ManualBalanceTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    // Must stay below form: the reference is bound while the members are being built, in
    // declaration order.
    TForm1& f = *form;

    struct Row {
        const char* number;
        const char* amount;
    };

    // Payment rows from row 1, then the balance line the tick would write under them.
    void EnterGrid(const char* amount, const std::vector<Row>& rows, const char* balanceLine)
    {
        // A visible SpeedButton10 marks the schedule as open. The closed-schedule test skips
        // EnterGrid and so keeps the button hidden, as it is at start.
        f.SpeedButton10.Visible = true;
        f.Edit2.SetText(amount);
        f.Edit5.SetText("300");
        // One form serves several cases, so every payment row is emptied first; otherwise a longer
        // schedule would leave rows under a shorter one.
        for (int row = 1; row <= ManualLastRow; ++row)
            for (int col = 0; col < 3; ++col)
                f.StringGrid1.SetCell(col, row, "");
        int row = 1;
        for (const auto& r : rows) {
            f.StringGrid1.SetCell(0, row, r.number);
            f.StringGrid1.SetCell(1, row, "15.02.2007");
            f.StringGrid1.SetCell(2, row, r.amount);
            ++row;
        }
        // The loop leaves row one past the last payment: three payments put the balance line in
        // row 4, none puts it in row 1.
        f.StringGrid1.SetCell(1, row, balanceLine);
    }
};

TEST_F(ManualBalanceTest, ClosedScheduleIsAcceptedAtOnceLeavingEventsToTheCaller)
{
    // Set to 1 beforehand, so that the 0 found afterwards is the work of the check.
    f.Calc.EventsEnabled = 1;
    EXPECT_TRUE(CheckManualBalance(f, 1));
    EXPECT_EQ(f.Calc.EventsEnabled, 0);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ManualBalanceTest, BalancedSchedulesAreAccepted)
{
    struct Case {
        const char* name;
        const char* amount;
        std::vector<Row> rows;
        double sum;
    } cases[] = {
        {"whole roubles", "100000", {{"1", "30000"}, {"2", "30000"}, {"3", "40000"}}, 100000},
        // A sum stored as a double never equals the amount read in extended precision.
        {"kopecks", "1000,55", {{"1", "500,25"}, {"2", "500,3"}}, 1000.55},
        {"a row numbered 0 does not count", "300", {{"0", "999"}, {"1", "100"}, {"2", "200"}}, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterGrid(c.amount, c.rows, BalancedRowText);
        f.Calc.EventsEnabled = 1;
        EXPECT_TRUE(CheckManualBalance(f, 1));
        // Compared exactly, with no tolerance. In the last case the 999 on the row numbered 0
        // stays out, so the sum is 100 + 200 = 300 and not 1299.
        EXPECT_EQ(f.Calc.ManualRepaidSum, c.sum);
        EXPECT_EQ(f.Calc.EventsEnabled, 0);
        EXPECT_TRUE(host.Boxes.empty());
    }
}

TEST_F(ManualBalanceTest, RefusalsShowTheirMessageAndSetEventsAgain)
{
    // The balance line is given apart from the rows so that each case has one reason for refusal.
    // The cases with an empty or zero last row carry the balanced text, and a schedule without
    // rows is refused whichever text it carries.
    struct Case {
        const char* name;
        const char* amount;
        std::vector<Row> rows;
        const char* balanceLine;
        // The difference quoted is issued minus repaid: 100000 less 99999,99 gives 0,01, and
        // 1000,55 less 1100,3 gives -99,75.
        std::string message;
    } cases[] = {
        {"no payment row",
         "100000",
         {},
         UnbalancedRowText,
         "  Количество дней кредита недостаточно,\r\nчтобы заниматься составлением графика "
         "гашения!\r\nДней кредита: 300\r\nУвеличьте количесво дней пользования кредитом!\r\n"},
        {"no payment row, nothing to repay",
         "0",
         {},
         BalancedRowText,
         "  Количество дней кредита недостаточно,\r\nчтобы заниматься составлением графика "
         "гашения!\r\nДней кредита: 300\r\nУвеличьте количесво дней пользования кредитом!\r\n"},
        {"a kopeck short",
         "100000",
         {{"1", "50000"}, {"2", "49999,99"}},
         UnbalancedRowText,
         "Нет баланса суммы выданного и сумы погашенного кредита!\r\nСумма выданного кредита: "
         "100000\r\nСумма погашенного кредита: 99999,99\r\nРасхождение баланса: 0,01\r\n"
         "Поправьте суммы гашения кредита (сумма платежей)!\r\n"},
        {"repaid too much",
         "1000,55",
         {{"1", "600"}, {"2", "500,3"}},
         UnbalancedRowText,
         "Нет баланса суммы выданного и сумы погашенного кредита!\r\nСумма выданного кредита: "
         "1000,55\r\nСумма погашенного кредита: 1100,3\r\nРасхождение баланса: -99,75\r\n"
         "Поправьте суммы гашения кредита (сумма платежей)!\r\n"},
        {"last row empty",
         "300",
         {{"1", "300"}, {"2", ""}},
         BalancedRowText,
         " Нет гашения кредита в конце срока пользования им!\r\nПоправьте суммы гашения кредита "
         "(сумма платежей)!\r\n"},
        {"last row zero",
         "300",
         {{"1", "300"}, {"2", "0"}},
         BalancedRowText,
         " Нет гашения кредита в конце срока пользования им!\r\nПоправьте суммы гашения кредита "
         "(сумма платежей)!\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching messages off may only remove the box; the answer and the event flag must stay
        // the same.
        for (int16_t showMessages : {1, 0}) {
            host.Boxes.clear();
            EnterGrid(c.amount, c.rows, c.balanceLine);
            // Starts at 0, so that the 1 expected below can only come from the refusal.
            f.Calc.EventsEnabled = 0;
            EXPECT_FALSE(CheckManualBalance(f, showMessages));
            EXPECT_EQ(f.Calc.EventsEnabled, 1);
            if (showMessages == 1) {
                // Stops the test when there is no box, since the lines below read the first one.
                ASSERT_EQ(host.Boxes.size(), 1u);
                EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
                EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
                EXPECT_EQ(host.Boxes[0].Text, c.message);
            } else {
                EXPECT_TRUE(host.Boxes.empty());
            }
        }
    }
}

}  // namespace
