#include "schedule/report_header.h"

#include "form/manual_grid_state.h"
#include "options/deal_options.h"
#include "platform/cp1251.h"
#include "platform/cp1251_lines.h"
#include "platform/cp1251_literal.h"
#include "platform/utf8.h"
#include "schedule/report_fields.h"

namespace {

constexpr size_t BorrowerLineLength = 70;
constexpr std::string_view LineEnd = "\r\n";

// A label of the program's, a text of the window's, and what follows it, as one line.
void TextLine(std::string& out, std::string_view label, const std::string& utf8,
              std::string_view tail = {})
{
    out += label;
    AppendCp1251(out, utf8);
    out += tail;
    out += LineEnd;
}

void AppendDate(std::string& out, std::string_view label, TDateTime date)
{
    out += label;
    AppendShortDate(out, date);
    out += "г."_cp1251;
}

void AmountLine(std::string& out, std::string_view label, double amount)
{
    out += label;
    AppendFixedField(out, amount, 10, 2);
    out += " руб."_cp1251;
}

void PrincipalShareLine(std::string& out, const CalcState& calc, const DealOptions& options)
{
    if (options.ByDays)
        AmountLine(out, "Сумма возвращаемого кредита в день:"_cp1251, calc.PrincipalPerDay);
    else
        AmountLine(out, "Сумма возвращаемого кредита в месяц:"_cp1251, calc.PrincipalPerPayment);
    if (options.WholeRoubles)
        out += " (округляется)"_cp1251;
    out += LineEnd;
}

}  // namespace

void AppendReportHeader(TForm1& form, std::string& out)
{
    const DealOptions options = ReadDealOptions(form);
    const bool manual = IsManualGridOpen(form);
    const bool annuity = options.Annuity;
    const bool evenSplit = !manual && !annuity;
    const std::string& borrower = form.Edit1.Text();

    TextLine(out, {}, borrower);
    AppendDate(out, "                      Данные на дату: "_cp1251, form.host.Today());
    out += LineEnd;
    out += LineEnd;
    constexpr std::string_view borrowerLabel = "Заемщик: "_cp1251;  // a byte a character
    TextLine(out, borrowerLabel, Utf8Left(borrower, BorrowerLineLength - borrowerLabel.size()));
    TextLine(out, "Сумма кредита:         "_cp1251, form.Edit2.Text(), " руб."_cp1251);
    AppendDate(out, "Дата выдачи: "_cp1251, form.DateTimePicker1.Date);
    AppendDate(out, "  Дата возврата: "_cp1251, form.DateTimePicker2.Date);
    out += LineEnd;
    if (annuity) {
        out += "Аннуитетный расчет платежей:\r\n"_cp1251;
        out += options.ByDays
                   ? "Первый аннуитетный платеж в месяце выдаче кредита\r\n"_cp1251
                   : "Первый аннуитетный платеж во 2-м месяце после выдаче кредита\r\n"_cp1251;
    }
    if (manual) {
        out += "Гашение кредита по графику, введенному в ручную\r\n"_cp1251;
    } else {
        TextLine(out, "Номер 1-го платежа по возврату основного долга: "_cp1251, form.Edit3.Text(),
                 " платеж"_cp1251);
        AppendDate(out, "Дата 1-го платежа по возврату основного долга: "_cp1251,
                   form.DateTimePicker3.Date);
        out += LineEnd;
    }
    if (evenSplit)
        out += options.ByDays
                   ? "Основной долг выплачивается в зависимости от дней в месяце\r\n"_cp1251
                   : "Основной долг выплачивается ежемесячно равными долями\r\n"_cp1251;
    TextLine(out, "Срок кредита:"_cp1251, form.Edit5.Text(), " дн."_cp1251);
    if (evenSplit) {
        PrincipalShareLine(out, form.Calc, options);
    } else if (!manual) {
        AmountLine(out, "Сумма разового аннуитетного платежа:"_cp1251, form.Calc.AnnuityPayment);
        out += LineEnd;
    }
    TextLine(out, "Проценты (годовых): "_cp1251, form.Edit4.Text(), "%");
    TextLine(out, {}, options.MonthEnd ? form.CheckBox1.Caption : form.CheckBox5.Caption);
    TextLine(out, {}, form.CheckBox8.Caption);
    TextLine(out, {}, form.CheckBox3.Caption);
    TextLine(out, {}, form.CheckBox6.Caption);
    TextLine(out, "Процент комиссии за кредитную сделку "_cp1251, form.Edit7.Text(), " %");
    TextLine(out, "Сумма комиссии за кредитную сделку "_cp1251, form.Edit8.Text(), " руб."_cp1251);
    out += LineEnd;
    out += ReportRuleLine();
}

std::vector<std::string> ReportHeaderLines(TForm1& form)
{
    std::string bytes;
    AppendReportHeader(form, bytes);
    return Cp1251Lines(bytes);
}
