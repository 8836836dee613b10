#include "core/loan_terms.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/payment_dates.h"
#include "core/single_payment.h"
#include "options/deal_options.h"
#include "platform/rounding.h"

#include <string>

namespace {

std::string TermTooLongMessage(const TForm1& form)
{
    return std::string(TermTooLongText) + DateToStr(form.DateTimePicker1.Date) + "\r\n" +
           "Срок кредита = " + form.Calc.WorkText + " лет или " + form.Edit5.Text() + " дн." +
           "\r\n" + "Дата возврата = " + DateToStr(form.DateTimePicker2.Date) + "\r\n";
}

std::string DatesOutOfOrderMessage(const TForm1& form)
{
    return std::string(DatesOutOfOrderText) + DateToStr(form.DateTimePicker1.Date) + "\r\n" +
           "Срок кредита = " + form.Edit5.Text() + " дн." + "\r\n" +
           "Дата возврата = " + DateToStr(form.DateTimePicker2.Date) + "\r\n" +
           "Дата 1-го гашения = " + DateToStr(form.DateTimePicker3.Date) + "\r\n" +
           "Отсрочка платежа = " + form.Edit3.Text() + " платеж(а,ей)" + "\r\n" +
           "Процентная ставка = " + form.Edit4.Text() + " %" + "\r\n" + DatesOutOfOrderSignature +
           "\r\n";
}

// Issue <= first repayment <= return and issue < return, in whole days.
bool DatesInOrder(const TForm1& form)
{
    const TDateTime issue = form.DateTimePicker1.Date, ret = form.DateTimePicker2.Date,
                    first = form.DateTimePicker3.Date;
    return !(Round(first - ret) > 0 || Round(first - issue) < 0 || Round(ret - issue) <= 0 ||
             Round(ret - first) < 0);
}

// With payments on a day of the month and interest paid on that day, and with an annuity
// whose first payment falls in the second month, the issue month has no payment.
bool FirstMonthMovesOn(const DealOptions& o)
{
    return (o.PaymentDay && !o.InterestAtMonthEnd && !o.Annuity) || (o.Annuity && !o.ByDays);
}

void SetFirstScheduleMonth(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    SplitDate(form.DateTimePicker1.Date, c.WorkYear, c.WorkMonth, c.WorkDay);
    FillMonthDays(c, c.WorkYear);
    if (FirstMonthMovesOn(options)) {
        if (c.WorkMonth == 12) {
            c.WorkMonth = 1;
            ++c.WorkYear;
        } else {
            ++c.WorkMonth;
            if (c.MonthDays[c.WorkMonth] < c.WorkDay)
                c.WorkDay = c.MonthDays[c.WorkMonth];
        }
    }
    FillMonthDays(c, c.WorkYear);
    c.ScheduleStart = EncodeDate(c.WorkYear, c.WorkMonth, c.WorkDay);
    SplitDate(c.ScheduleStart, c.WorkYear, c.WorkMonth, c.WorkDay);
    c.IssueDay = c.WorkDay;
    c.IssueMonth = c.WorkMonth;
    c.IssueYear = c.WorkYear;
}

enum class Report { Quiet, Beep, BeepAndBox };

void Complain(TForm1& form, Report report, std::string (*message)(const TForm1&))
{
    if (report == Report::Quiet)
        return;
    form.host.Beep();
    if (report == Report::BeepAndBox)
        form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, message(form));
}

bool CheckTerms(TForm1& form, Report report)
{
    CalcState& c = form.Calc;
    const DealOptions options = ReadDealOptions(form);
    c.EventsEnabled = 0;
    DecodeLoanDates(form);

    c.TermYears = static_cast<int32_t>(c.ReturnYear) - static_cast<int32_t>(c.IssueYear);
    if (c.TermYears < 0 || c.TermYears > MaxTermYears) {
        c.WorkText = std::to_string(c.TermYears);
        Complain(form, report, TermTooLongMessage);
        c.EventsEnabled = 1;
        return false;
    }
    if (!DatesInOrder(form)) {
        Complain(form, report, DatesOutOfOrderMessage);
        // The tick rebuilds the dependent dates from the issue date on its next run.
        c.IssueDateChanged = 1;
        c.EventsEnabled = 1;
        return false;
    }

    c.ClearTables();
    if (IsSinglePaymentDeal(form, options)) {
        BuildSinglePaymentSchedule(form);
        return true;
    }
    SetFirstScheduleMonth(form, options);
    FillPaymentDates(form);
    return true;
}

}  // namespace

bool CheckLoanTerms(TForm1& form, int16_t showMessages)
{
    return CheckTerms(form, showMessages == 1 ? Report::BeepAndBox : Report::Beep);
}

bool CheckLoanTermsQuietly(TForm1& form) { return CheckTerms(form, Report::Quiet); }
