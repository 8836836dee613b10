#include "schedule/report_header.h"

#include "form/named_fields.h"
#include "platform/cp1251.h"
#include "platform/cp1251_lines.h"
#include "platform/cp1251_literal.h"
#include "platform/utf8.h"
#include "schedule/report_fields.h"
#include "workdays/calendar_use.h"

namespace {

constexpr size_t BorrowerLineLength = 70;
constexpr std::string_view LineEnd = "\r\n";

// The header's own words, in the code page.
constexpr Cp1251Literal DataDateLabel{"                      Данные на дату: "};
constexpr Cp1251Literal YearMark{"г."};
constexpr Cp1251Literal BorrowerLabel{"Заемщик: "};
constexpr Cp1251Literal AmountLabel{"Сумма кредита:         "};
constexpr Cp1251Literal Roubles{" руб."};
constexpr Cp1251Literal IssueLabel{"Дата выдачи: "};
constexpr Cp1251Literal ReturnLabel{"  Дата возврата: "};
constexpr Cp1251Literal AnnuityHead{"Аннуитетный расчет платежей:\r\n"};
constexpr Cp1251Literal AnnuityInIssueMonth{
    "Первый аннуитетный платеж в месяце выдаче кредита\r\n"};
constexpr Cp1251Literal AnnuityInSecondMonth{
    "Первый аннуитетный платеж во 2-м месяце после выдаче кредита\r\n"};
constexpr Cp1251Literal ByHandLine{"Гашение кредита по графику, введенному в ручную\r\n"};
constexpr Cp1251Literal FirstNumberLabel{"Номер 1-го платежа по возврату основного долга: "};
constexpr Cp1251Literal FirstNumberTail{" платеж"};
constexpr Cp1251Literal FirstDateLabel{"Дата 1-го платежа по возврату основного долга: "};
constexpr Cp1251Literal ByDaysLine{
    "Основной долг выплачивается в зависимости от дней в месяце\r\n"};
constexpr Cp1251Literal EqualSharesLine{
    "Основной долг выплачивается ежемесячно равными долями\r\n"};
constexpr Cp1251Literal TermLabel{"Срок кредита:"};
constexpr Cp1251Literal TermTail{" дн."};
constexpr Cp1251Literal DayShareLabel{"Сумма возвращаемого кредита в день:"};
constexpr Cp1251Literal MonthShareLabel{"Сумма возвращаемого кредита в месяц:"};
constexpr Cp1251Literal RoundedMark{" (округляется)"};
constexpr Cp1251Literal AnnuityPaymentLabel{"Сумма разового аннуитетного платежа:"};
constexpr Cp1251Literal RateLabel{"Проценты (годовых): "};
constexpr Cp1251Literal CommissionRateLabel{"Процент комиссии за кредитную сделку "};
constexpr Cp1251Literal CommissionLabel{"Сумма комиссии за кредитную сделку "};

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
    out += YearMark;
}

void AmountLine(std::string& out, std::string_view label, double amount)
{
    out += label;
    AppendFixedField(out, amount, 10, 2);
    out += Roubles;
}

void PrincipalShareLine(std::string& out, const CalculatedSchedule& s, const DealOptions& options)
{
    if (options.ByDays)
        AmountLine(out, DayShareLabel, s.PrincipalPerDay);
    else
        AmountLine(out, MonthShareLabel, s.PrincipalPerPayment);
    if (options.WholeRoubles)
        out += RoundedMark;
    out += LineEnd;
}

// Only while a calendar moved the dates: a report without it keeps every byte it had.
void CalendarLine(std::string& out, const DealTerms& terms)
{
    const auto use =
        CalendarUseOf(terms.Calendar, terms.Options.WeekendCheck,
                      DecodeDate(terms.Dates.Issue).Year, DecodeDate(terms.Dates.Return).Year);
    if (use)
        TextLine(out, {}, CalendarNote(*use));
}

}  // namespace

void AppendReportHeader(const TForm1& form, const DealTerms& terms,
                        const CalculatedSchedule& schedule, std::string& out)
{
    const DealOptions& options = terms.Options;
    const bool manual = terms.ManualGridOpen;
    const bool annuity = options.Annuity;
    const bool evenSplit = !manual && !annuity;
    const std::string& borrower = terms.Borrower;

    TextLine(out, {}, borrower);
    AppendDate(out, DataDateLabel, form.host.Today());
    out += LineEnd;
    out += LineEnd;
    // A byte a character in the code page.
    TextLine(out, BorrowerLabel, Utf8Left(borrower, BorrowerLineLength - BorrowerLabel.Size));
    TextLine(out, AmountLabel, terms.Amount.Text(), Roubles);
    AppendDate(out, IssueLabel, terms.Dates.Issue);
    AppendDate(out, ReturnLabel, terms.Dates.Return);
    out += LineEnd;
    if (annuity) {
        out += AnnuityHead;
        out += options.ByDays ? AnnuityInIssueMonth.View() : AnnuityInSecondMonth.View();
    }
    if (manual) {
        out += ByHandLine;
    } else {
        TextLine(out, FirstNumberLabel, terms.DeferralText, FirstNumberTail);
        AppendDate(out, FirstDateLabel, terms.Dates.FirstRepayment);
        out += LineEnd;
    }
    if (evenSplit)
        out += options.ByDays ? ByDaysLine.View() : EqualSharesLine.View();
    TextLine(out, TermLabel, terms.TermDays.Text(), TermTail);
    if (evenSplit) {
        PrincipalShareLine(out, schedule, options);
    } else if (!manual) {
        AmountLine(out, AnnuityPaymentLabel, schedule.AnnuityPayment);
        out += LineEnd;
    }
    TextLine(out, RateLabel, terms.Rate.Text(), "%");
    TextLine(out, {},
             options.MonthEnd ? MonthEndBox(form).Caption : InterestAtMonthEndBox(form).Caption);
    TextLine(out, {}, WeekendCheckBox(form).Caption);
    CalendarLine(out, terms);
    TextLine(out, {}, LastDayIssueBox(form).Caption);
    TextLine(out, {}, WholeRoublesBox(form).Caption);
    TextLine(out, CommissionRateLabel, terms.CommissionPercent.Text(), " %");
    TextLine(out, CommissionLabel, CommissionAmountField(form).Text(), Roubles);
    out += LineEnd;
    out += ReportRuleLine();
}

std::vector<std::string> ReportHeaderLines(const TForm1& form, const CalculatedSchedule& schedule)
{
    std::string bytes;
    AppendReportHeader(form, ReadDealTerms(form, ManualAmountsReading::Skip), schedule, bytes);
    return Cp1251Lines(bytes);
}
