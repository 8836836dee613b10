#include "supervision/first_payment_stages.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/work_date.h"
#include "core/working_day_shift.h"
#include "form/named_fields.h"
#include "options/deal_options.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "supervision/date_corrections.h"
#include "terms/deal_dates.h"

#include <algorithm>

namespace {

constexpr bool SameMonth(int year, int month, int otherYear, int otherMonth)
{
    return year == otherYear && month == otherMonth;
}

constexpr bool IsMonthAfter(int year, int month, int earlierYear, int earlierMonth)
{
    return (year == earlierYear && month == earlierMonth + 1) ||
           (year == earlierYear + 1 && month == 1 && earlierMonth == 12);
}

int64_t PaymentDay(const TForm1& form) { return ReadInteger(PaymentDayField(form).Text()); }

void SetWorkDate(CalcState& c, uint16_t year, uint16_t month, uint16_t day)
{
    c.WorkYear = year;
    c.WorkMonth = month;
    c.WorkDay = day;
}

void MoveWorkMonthOn(CalcState& c)
{
    if (c.WorkMonth == 12) {
        c.WorkMonth = 1;
        ++c.WorkYear;
    } else {
        ++c.WorkMonth;
    }
}

// Cut to the month, and onto a working day without leaving it when the check is on.
void SettleWorkDay(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    c.WorkDay = std::min(c.WorkDay, WorkMonthLength(c));
    if (options.WeekendCheck)
        c.WorkDay = WorkingDayInMonth(c, c.WorkYear, c.WorkMonth, c.WorkDay);
}

// The month's payment day in the work month: its last day in month-end mode, else the
// typed payment day; MonthDays must describe the work year.
void SetWorkDayByMode(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    c.WorkDay = options.MonthEnd ? WorkMonthLength(c) : static_cast<uint16_t>(PaymentDay(form));
    SettleWorkDay(form, options);
}

void SetFirstPaymentToWorkDate(TForm1& form)
{
    CalcState& c = form.Calc;
    FirstRepaymentPicker(form).Date = BuildDate(c, c.WorkDay, c.WorkMonth, c.WorkYear);
}

void SetWorkDateToReturn(CalcState& c) { SetWorkDate(c, c.ReturnYear, c.ReturnMonth, c.ReturnDay); }

// The return in the month after the issue month, or the first repayment in the return
// month: the date is set directly, neither cut nor moved off a weekend.
void ChooseShortLoanDate(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (options.PaymentDay) {
        if (options.Annuity && options.ByDays) {
            FillMonthDays(c, c.IssueYear);
            const uint16_t length = c.MonthDays[c.IssueMonth];
            const long double payDay = ReadDecimal(PaymentDayField(form).Text());
            const uint16_t day =
                c.IssueDay >= payDay
                    ? length
                    : static_cast<uint16_t>(std::min<int64_t>(Round(payDay), length));
            SetWorkDate(c, c.IssueYear, c.IssueMonth, day);
        } else {
            SetWorkDateToReturn(c);
        }
    }
    if (options.MonthEnd)
        SetWorkDateToReturn(c);
}

void ChooseAnnuityDate(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    DeferralField(form).SetText("1");
    FirstRepaymentPicker(form).Date = IssueDatePicker(form).Date;
    SplitDate(FirstRepaymentPicker(form).Date, c.FirstPaymentYear, c.FirstPaymentMonth,
              c.FirstPaymentDay);
    SplitDate(FirstRepaymentPicker(form).Date, c.WorkYear, c.WorkMonth, c.WorkDay);
    const int64_t payDay = PaymentDay(form);
    if (options.ByDays) {
        FillMonthDays(c, c.WorkYear);
        c.WorkDay = payDay > c.WorkDay ? static_cast<uint16_t>(payDay) : WorkMonthLength(c);
    } else {
        MoveWorkMonthOn(c);
        c.WorkDay = static_cast<uint16_t>(payDay);
    }
    FillMonthDays(c, c.WorkYear);
}

void ChooseFirstPaymentWorkDate(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (SameMonth(c.IssueYear, c.IssueMonth, c.ReturnYear, c.ReturnMonth)) {
        SetWorkDateToReturn(c);
        return;
    }
    if (IsMonthAfter(c.ReturnYear, c.ReturnMonth, c.IssueYear, c.IssueMonth) ||
        SameMonth(c.ReturnYear, c.ReturnMonth, c.FirstPaymentYear, c.FirstPaymentMonth)) {
        ChooseShortLoanDate(form, options);
        return;
    }
    if (options.Annuity) {
        ChooseAnnuityDate(form, options);
        SettleWorkDay(form, options);
        return;
    }
    if (SameMonth(c.FirstPaymentYear, c.FirstPaymentMonth, c.IssueYear, c.IssueMonth))
        MoveWorkMonthOn(c);
    FillMonthDays(c, c.WorkYear);
    SetWorkDayByMode(form, options);
}

// With interest at month end the issue month has its own payment, so principal starts
// with the second.
void WriteFirstDeferral(TForm1& form, const DealOptions& options)
{
    DeferralField(form).SetText(options.MonthEnd || options.InterestAtMonthEnd ? "2" : "1");
}

// A first repayment on or before the issue date goes to the next month's payment day, or
// to the day after an issue on the month's last day.
void MoveFirstPaymentPastIssue(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    ReadIntoWorkDate(c, IssueDatePicker(form).Date);
    if (WorkDateIsMonthEnd(c)) {
        FirstRepaymentPicker(form).Date = IssueDatePicker(form).Date + 1;
        ReadIntoWorkDate(c, FirstRepaymentPicker(form).Date);
        if (options.WeekendCheck)
            ShiftPickerWithinMonth(c, FirstRepaymentPicker(form));
        WriteFirstDeferral(form, options);
        return;
    }
    WriteFirstDeferral(form, options);
    MoveWorkMonthOn(c);
    FillMonthDays(c, c.WorkYear);
    SetWorkDayByMode(form, options);
    SetFirstPaymentToWorkDate(form);
}

// The months from the issue month to (year, month), both included, less the issue month
// when it carries no payment of its own; always 1 for the annuity. Leaves MonthDays
// describing `year`.
int DeferralCount(TForm1& form, const DealOptions& options, uint16_t year, uint16_t month)
{
    CalcState& c = form.Calc;
    const DateParts issue = DecodeDate(IssueDatePicker(form).Date);
    FillMonthDays(c, static_cast<uint16_t>(issue.Year));
    const bool issuedOnMonthEnd = issue.Day == c.MonthDays[static_cast<size_t>(issue.Month)];
    const bool issueMonthCounts =
        !(options.PaymentDay && !options.InterestAtMonthEnd) && !issuedOnMonthEnd;
    int count = std::max(0, (year - issue.Year) * 12 + (month - issue.Month) + 1);
    if (count > 0 && !issueMonthCounts)
        --count;
    FillMonthDays(c, year);
    return options.Annuity ? 1 : count;
}

void WriteDeferralUpTo(TForm1& form, const DealOptions& options, uint16_t year, uint16_t month)
{
    DeferralField(form).SetText(FormatGeneral(DeferralCount(form, options, year, month)));
}

}  // namespace

void FirstPaymentStage(TForm1& form)
{
    CalcState& c = form.Calc;
    if (!c.FirstPaymentChanged)
        return;
    const DealOptions options = ReadDealOptions(form);
    DecodeLoanDates(c, ReadDealDates(form));
    ReadIntoWorkDate(c, FirstRepaymentPicker(form).Date);
    ChooseFirstPaymentWorkDate(form, options);
    SetFirstPaymentToWorkDate(form);
    SplitDate(FirstRepaymentPicker(form).Date, c.FirstPaymentYear, c.FirstPaymentMonth,
              c.FirstPaymentDay);

    TDateTimePicker& first = FirstRepaymentPicker(form);
    const TDateTime issue = IssueDatePicker(form).Date, ret = ReturnDatePicker(form).Date;
    if (first.Date > issue && first.Date <= ret) {
        WriteDeferralUpTo(form, options, c.FirstPaymentYear, c.FirstPaymentMonth);
    } else {
        if (first.Date > ret) {
            first.Date = ret;
            ReadIntoWorkDate(c, first.Date);
            WriteDeferralUpTo(form, options, c.WorkYear, c.WorkMonth);
        }
        if (first.Date <= issue)
            MoveFirstPaymentPastIssue(form, options);
    }
    c.FirstPaymentChanged = 0;
}

void DeferralStage(TForm1& form)
{
    CalcState& c = form.Calc;
    if (!c.DeferralChanged)
        return;
    const DealOptions options = ReadDealOptions(form);
    DecodeLoanDates(c, ReadDealDates(form));
    if (SameMonth(c.IssueYear, c.IssueMonth, c.ReturnYear, c.ReturnMonth)) {
        DeferralField(form).SetText("1");
        FirstRepaymentPicker(form).Date = ReturnDatePicker(form).Date;
    } else {
        if (options.Annuity)
            DeferralField(form).SetText("1");
        int64_t months = ReadInteger(DeferralField(form).Text());
        ReadIntoWorkDate(c, IssueDatePicker(form).Date);
        // Where the issue month has no payment, the first payment is in the month after.
        if (options.PaymentDay && !options.InterestAtMonthEnd)
            ++months;
        else if (options.LastDayIssueAllowed && WorkDateIsMonthEnd(c))
            ++months;
        for (int64_t step = 1; step < months; ++step)
            MoveWorkMonthOn(c);
        FillMonthDays(c, c.WorkYear);
        SetWorkDayByMode(form, options);
        SetFirstPaymentToWorkDate(form);
    }
    c.DeferralChanged = 0;
    c.FirstPaymentChanged = 1;
}
