#include "schedule/report_header.h"

#include "form/manual_grid_state.h"
#include "options/deal_options.h"
#include "platform/utf8.h"
#include "schedule/report_fields.h"

namespace {

constexpr size_t BorrowerLineLength = 70;

std::string DateLine(const std::string& head, const TDateTimePicker& picker)
{
    return head + DateToStr(picker.Date) + "г.";
}

std::string PrincipalShareLine(const TForm1& form, const DealOptions& options)
{
    const CalcState& calc = form.Calc;
    std::string line =
        options.ByDays
            ? "Сумма возвращаемого кредита в день:" + FixedField(calc.PrincipalPerDay, 10, 2) +
                  " руб."
            : "Сумма возвращаемого кредита в месяц:" + FixedField(calc.PrincipalPerPayment, 10, 2) +
                  " руб.";
    if (options.WholeRoubles)
        line += " (округляется)";
    return line;
}

}  // namespace

std::vector<std::string> ReportHeaderLines(TForm1& form)
{
    const DealOptions options = ReadDealOptions(form);
    const bool manual = IsManualGridOpen(form);
    const bool annuity = options.Annuity;
    const bool evenSplit = !manual && !annuity;
    const std::string& borrower = form.Edit1.Text();

    std::vector<std::string> lines;
    lines.push_back(borrower);
    lines.push_back("                      Данные на дату: " + DateToStr(form.host.Today()) + "г.");
    lines.emplace_back();
    lines.push_back(Utf8Left("Заемщик: " + borrower, BorrowerLineLength));
    lines.push_back("Сумма кредита:         " + form.Edit2.Text() + " руб.");
    lines.push_back(DateLine("Дата выдачи: ", form.DateTimePicker1) +
                    DateLine("  Дата возврата: ", form.DateTimePicker2));
    if (annuity) {
        lines.push_back("Аннуитетный расчет платежей:");
        lines.push_back(options.ByDays
                            ? "Первый аннуитетный платеж в месяце выдаче кредита"
                            : "Первый аннуитетный платеж во 2-м месяце после выдаче кредита");
    }
    if (manual) {
        lines.push_back("Гашение кредита по графику, введенному в ручную");
    } else {
        lines.push_back("Номер 1-го платежа по возврату основного долга: " + form.Edit3.Text() +
                        " платеж");
        lines.push_back(
            DateLine("Дата 1-го платежа по возврату основного долга: ", form.DateTimePicker3));
    }
    if (evenSplit)
        lines.push_back(options.ByDays
                            ? "Основной долг выплачивается в зависимости от дней в месяце"
                            : "Основной долг выплачивается ежемесячно равными долями");
    lines.push_back("Срок кредита:" + form.Edit5.Text() + " дн.");
    if (evenSplit)
        lines.push_back(PrincipalShareLine(form, options));
    else if (!manual)
        lines.push_back("Сумма разового аннуитетного платежа:" +
                        FixedField(form.Calc.AnnuityPayment, 10, 2) + " руб.");
    lines.push_back("Проценты (годовых): " + form.Edit4.Text() + "%");
    lines.push_back(options.MonthEnd ? form.CheckBox1.Caption : form.CheckBox5.Caption);
    lines.push_back(form.CheckBox8.Caption);
    lines.push_back(form.CheckBox3.Caption);
    lines.push_back(form.CheckBox6.Caption);
    lines.push_back("Процент комиссии за кредитную сделку " + form.Edit7.Text() + " %");
    lines.push_back("Сумма комиссии за кредитную сделку " + form.Edit8.Text() + " руб.");
    lines.emplace_back();
    lines.push_back(ReportRule());
    return lines;
}
