#include "core/loan_terms.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/payment_dates.h"
#include "core/single_payment.h"
#include "platform/rounding.h"

#include <string>

namespace {

std::string TermTooLongMessage(const DealTerms& terms, const std::string& termYears)
{
    return std::string(TermTooLongText) + DateToStr(terms.Dates.Issue) + "\r\n" +
           "Срок кредита = " + termYears + " лет или " + terms.TermDays.Text() + " дн." + "\r\n" +
           "Дата возврата = " + DateToStr(terms.Dates.Return) + "\r\n";
}

std::string DatesOutOfOrderMessage(const DealTerms& terms)
{
    return std::string(DatesOutOfOrderText) + DateToStr(terms.Dates.Issue) + "\r\n" +
           "Срок кредита = " + terms.TermDays.Text() + " дн." + "\r\n" +
           "Дата возврата = " + DateToStr(terms.Dates.Return) + "\r\n" +
           "Дата 1-го гашения = " + DateToStr(terms.Dates.FirstRepayment) + "\r\n" +
           "Отсрочка платежа = " + terms.DeferralText + " платеж(а,ей)" + "\r\n" +
           "Процентная ставка = " + terms.Rate.Text() + " %" + "\r\n" + DatesOutOfOrderSignature +
           "\r\n";
}

// Issue <= first repayment <= return and issue < return, in whole days.
bool DatesInOrder(const DealDates& dates)
{
    const TDateTime issue = dates.Issue, ret = dates.Return, first = dates.FirstRepayment;
    return !(Round(first - ret) > 0 || Round(first - issue) < 0 || Round(ret - issue) <= 0 ||
             Round(ret - first) < 0);
}

// With payments on a day of the month and interest paid on that day, and with an annuity
// whose first payment falls in the second month, the issue month has no payment.
bool FirstMonthMovesOn(const DealOptions& o)
{
    return (o.PaymentDay && !o.InterestAtMonthEnd && !o.Annuity) || (o.Annuity && !o.ByDays);
}

void SetFirstScheduleMonth(CalcState& c, const DealTerms& terms)
{
    SplitDate(terms.Dates.Issue, c.WorkYear, c.WorkMonth, c.WorkDay);
    FillMonthDays(c, c.WorkYear);
    if (FirstMonthMovesOn(terms.Options)) {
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

// The host is needed only when the check reports.
template <typename Message>
void Complain(Host* host, Report report, Message&& message)
{
    if (report == Report::Quiet)
        return;
    host->Beep();
    if (report == Report::BeepAndBox)
        host->MessageBox(MsgKind::Error, MsgButtons::Ok, message());
}

bool CheckTerms(CalcState& c, Host* host, const DealTerms& terms, Report report)
{
    c.EventsEnabled = 0;
    DecodeLoanDates(c, terms.Dates);

    c.TermYears = static_cast<int32_t>(c.ReturnYear) - static_cast<int32_t>(c.IssueYear);
    if (c.TermYears < 0 || c.TermYears > MaxTermYears) {
        const std::string years = std::to_string(c.TermYears);
        // The tick's failure report reads the work text a failed check leaves.
        c.WorkText = years;
        Complain(host, report, [&] { return TermTooLongMessage(terms, years); });
        c.EventsEnabled = 1;
        return false;
    }
    if (!DatesInOrder(terms.Dates)) {
        Complain(host, report, [&] { return DatesOutOfOrderMessage(terms); });
        // The tick rebuilds the dependent dates from the issue date on its next run.
        c.IssueDateChanged = 1;
        c.EventsEnabled = 1;
        return false;
    }

    c.ClearPaymentDates();
    if (IsSinglePaymentDeal(terms)) {
        RequireSinglePaymentFigures(terms);
        c.SchedDate[1][1] = SinglePaymentDate(c);
        return true;
    }
    SetFirstScheduleMonth(c, terms);
    FillPaymentDates(c, terms);
    return true;
}

Report Reporting(int16_t showMessages)
{
    return showMessages == 1 ? Report::BeepAndBox : Report::Beep;
}

}  // namespace

bool CheckLoanTerms(CalcState& calc, Host& host, const DealTerms& terms, int16_t showMessages)
{
    return CheckTerms(calc, &host, terms, Reporting(showMessages));
}

bool CheckLoanTerms(TForm1& form, int16_t showMessages)
{
    return CheckLoanTerms(form.Calc, form.host, ReadDealTerms(form, ManualAmountsReading::Skip),
                          showMessages);
}

bool CheckLoanTermsQuietly(CalcState& calc, const DealTerms& terms)
{
    return CheckTerms(calc, nullptr, terms, Report::Quiet);
}
