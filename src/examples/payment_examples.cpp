#include "examples/payment_examples.h"

#include "form/named_fields.h"

namespace {

// The deal all examples share, typed as a user types it.
const char* const Borrower = "ООО Пример";
const char* const Amount = "120000";
const char* const Rate = "18";
const char* const Term = "365";
const char* const PayDay = "10";
const char* const Commission = "1";
// The commission amount is the window's own reckoning of Amount × Commission / 100.
const char* const CommissionAmount = "1200";
const char* const Deferral = "4";

TDateTime IssueDate() { return EncodeDate(2025, 2, 10); }
TDateTime ReturnDate() { return EncodeDate(2026, 2, 10); }
// The payment in the month after the issue: no principal is due in the issue month.
TDateTime NextMonthPayment() { return EncodeDate(2025, 3, 10); }
// Month-end payments, the fourth of them the first to repay principal.
TDateTime DeferredFirstRepayment() { return EncodeDate(2025, 5, 31); }

std::string Text(TDateTime date) { return DateToStr(date) + "г."; }

void EnterDeal(TForm1& form, const char* deferral, TDateTime firstRepayment)
{
    BorrowerField(form).SetText(Borrower);
    IssueDatePicker(form).UserSetDate(IssueDate());
    ReturnDatePicker(form).UserSetDate(ReturnDate());
    AmountField(form).SetText(Amount);
    DeferralField(form).SetText(deferral);
    RateField(form).SetText(Rate);
    TermField(form).SetText(Term);
    FirstRepaymentPicker(form).UserSetDate(firstRepayment);
    PaymentDayField(form).SetText(PayDay);
    CommissionPercentField(form).SetText(Commission);
    CommissionAmountField(form).SetText(CommissionAmount);
}

// The window starts with month-end payments and the weekend check on.
void PaymentDayMode(TForm1& form) { PaymentDayBox(form).Click(); }
void WeekendCheckOff(TForm1& form) { WeekendCheckBox(form).Click(); }

void EnterAnnuity(TForm1& form)
{
    AnnuityBox(form).Click();
    WeekendCheckOff(form);
    EnterDeal(form, "1", NextMonthPayment());
}

void EnterEvenByMonths(TForm1& form)
{
    PaymentDayMode(form);
    WeekendCheckOff(form);
    EnterDeal(form, "1", NextMonthPayment());
}

void EnterEvenByDays(TForm1& form)
{
    PaymentDayMode(form);
    ByDaysBox(form).Click();
    WeekendCheckOff(form);
    EnterDeal(form, "1", NextMonthPayment());
}

void EnterDeferral(TForm1& form)
{
    WeekendCheckOff(form);
    EnterDeal(form, Deferral, DeferredFirstRepayment());
}

void EnterWeekendCheck(TForm1& form)
{
    PaymentDayMode(form);
    EnterDeal(form, "1", NextMonthPayment());
}

const std::string PayDayWords = std::string("Платежи ") + PayDay + "-го числа каждого месяца";

}  // namespace

TDateTime ExamplesReportDate() { return IssueDate(); }

std::vector<std::string> ExamplesPreface()
{
    return {
        "Здесь собраны расчеты одной и той же кредитной сделки с разными опциями программы. "
        "Каждый график — это отчет Trenvik.txt, который программа записывает по кнопке расчета, "
        "в точности как в файле.",
        std::string("Сделка: кредит ") + Amount + " руб. выдан " + Text(IssueDate()) +
            ", возврат " + Text(ReturnDate()) + " (" + Term + " дн.), " + Rate +
            "% годовых, комиссия " + Commission + "%. Отчеты датированы днем выдачи кредита.",
        "В примерах 1–4 проверка выходных дней выключена, чтобы платежи приходились на одни и "
        "те же числа; что меняет эта проверка, показывает пример 5.",
    };
}

const std::vector<PaymentExample>& PaymentExamples()
{
    static const std::vector<PaymentExample> examples = {
        {"Пример 1. Аннуитетные платежи",
         {"Включен аннуитетный расчет платежей: все платежи одинаковы, только последний может "
          "отличаться на копейки округления. Платеж складывается из процентов за месяц на "
          "остаток долга и гашения основного долга, поэтому доля процентов от платежа к "
          "платежу убывает.",
          PayDayWords + ", первый — во 2-м месяце после выдачи кредита. Проценты аннуитета "
                        "считаются за месяц, а не по дням периода."},
         EnterAnnuity},
        {"Пример 2. Гашение равными долями по месяцам",
         {PayDayWords + ", первый — во 2-м месяце после выдачи кредита. Основной долг гасится "
                        "ежемесячно равными долями.",
          "Проценты начисляются на остаток долга за дни пользования кредитом (в году 365 или "
          "366 дней) и платятся в день платежа."},
         EnterEvenByMonths},
        {"Пример 3. Гашение равномерно по дням",
         {PayDayWords + ", как в примере 2, но основной долг гасится в зависимости от дней в "
                        "месяце: сумма в день, умноженная на дни периода. Последний платеж "
                        "закрывает остаток долга.",
          "Сравните итог процентов с примером 2."},
         EnterEvenByDays},
        {"Пример 4. Отсрочка гашения основного долга",
         {"Проценты платятся в конце каждого месяца, начиная с первого: платежи в последний "
          "день месяца, последний — в день возврата кредита.",
          std::string("Номер 1-го платежа по возврату основного долга — ") + Deferral +
              ": платежи до него содержат только проценты, основной долг гасится равными "
              "долями начиная с " +
              Text(DeferredFirstRepayment())},
         EnterDeferral},
        {"Пример 5. Проверка выходных дней",
         {"Условия примера 2, но проверка выходных дней включена: платеж, выпавший на субботу "
          "или воскресенье, переносится на понедельник (на пятницу, если понедельник уже в "
          "следующем месяце). Здесь 10.05.2025 — суббота, 10.08.2025 — воскресенье и "
          "10.01.2026 — суббота.",
          "Вместе с датами меняются дни пользования кредитом и проценты."},
         EnterWeekendCheck},
    };
    return examples;
}
