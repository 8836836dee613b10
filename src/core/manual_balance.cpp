#include "core/manual_balance.h"

#include "core/money.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"

#include <optional>

const char* const NoPaymentRowsMessageHead =
    "  Количество дней кредита недостаточно,\r\nчтобы заниматься составлением графика "
    "гашения!\r\nДней кредита: ";
const char* const NoBalanceMessageHead =
    "Нет баланса суммы выданного и сумы погашенного кредита!\r\nСумма выданного кредита: ";
const char* const NoFinalRepaymentMessage =
    " Нет гашения кредита в конце срока пользования им!\r\nПоправьте суммы гашения кредита "
    "(сумма платежей)!\r\n";

namespace {

constexpr int NumberColumn = 0;
constexpr int DateColumn = 1;
constexpr int AmountColumn = 2;

bool Refuse(TForm1& form, int16_t showMessages, const std::string& message)
{
    if (showMessages == 1)
        form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, message);
    form.Calc.EventsEnabled = 1;
    return false;
}

// Rows numbered "0" are periods without repayment; their amounts do not count.
void SumRepayments(TForm1& form)
{
    const TStringGrid& grid = ManualGrid(form);
    CalcState& calc = form.Calc;
    if (const std::optional<double> sum = calc.ManualMemo.Sum(grid)) {
        calc.ManualRepaidSum = *sum;
        return;
    }
    calc.ManualRepaidSum = 0;
    for (int row = ManualFirstRow; row <= ManualLastRow; ++row) {
        const std::string& number = grid.Cell(NumberColumn, row);
        const std::string& amount = grid.Cell(AmountColumn, row);
        if (!number.empty() && number != "0" && !amount.empty())
            calc.ManualRepaidSum =
                static_cast<double>(calc.ManualRepaidSum + ReadManualAmount(form, row));
    }
    calc.ManualRepaidSum = Round2(calc.ManualRepaidSum);
}

int LastPaymentRow(const TStringGrid& grid)
{
    for (int row = ManualFirstRow; row <= ManualLastRow; ++row)
        if (grid.Cell(DateColumn, row) == BalancedRowText)
            return row - 1;
    return ManualLastRow;
}

}  // namespace

long double ReadManualAmount(TForm1& form, int row)
{
    return form.Calc.ManualMemo.Amount(ManualGrid(form), row);
}

bool RepaysInKopecks(long double amount, double repaidSum) { return Round2(amount) == repaidSum; }

bool CheckManualBalance(TForm1& form, const DealTerms& terms, int16_t showMessages)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    if (!terms.ManualGridOpen)
        return true;

    const TStringGrid& grid = ManualGrid(form);
    // A balance line of either kind in row 1 means there is no payment row at all.
    const std::string& firstDate = grid.Cell(DateColumn, 1);
    if (firstDate == UnbalancedRowText || firstDate == BalancedRowText)
        return Refuse(form, showMessages,
                      NoPaymentRowsMessageHead + terms.TermDays.Text() +
                          "\r\nУвеличьте количесво дней пользования кредитом!\r\n");

    SumRepayments(form);
    const long double amount = terms.Amount.Value();
    if (!RepaysInKopecks(amount, calc.ManualRepaidSum)) {
        const double discrepancy = KopeckDifference(Round2(amount), calc.ManualRepaidSum);
        return Refuse(form, showMessages,
                      NoBalanceMessageHead + terms.Amount.Text() +
                          "\r\nСумма погашенного кредита: " + FormatGeneral(calc.ManualRepaidSum) +
                          "\r\nРасхождение баланса: " + FormatGeneral(discrepancy) +
                          "\r\nПоправьте суммы гашения кредита (сумма платежей)!\r\n");
    }

    const std::string& lastAmount = grid.Cell(AmountColumn, LastPaymentRow(grid));
    if (!lastAmount.empty() && ReadDecimal(lastAmount) != 0)
        return true;
    return Refuse(form, showMessages, NoFinalRepaymentMessage);
}

bool CheckManualBalance(TForm1& form, int16_t showMessages)
{
    return CheckManualBalance(form, ReadDealTerms(form, ManualAmountsReading::Skip), showMessages);
}
