#include "supervision/date_stages.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/work_date.h"
#include "options/deal_options.h"
#include "platform/number_format.h"
#include "supervision/date_corrections.h"
#include "terms/deal_dates.h"

namespace {

// The labels show the dates as the tick found them; its own corrections show next tick.
void ShowWeekdays(TForm1& form)
{
    CalcState& c = form.Calc;
    DecodeLoanDates(c, ReadDealDates(form));
    form.Label12.Caption = WeekdayName(c, c.IssueYear, c.IssueMonth, c.IssueDay);
    form.Label13.Caption = WeekdayName(c, c.ReturnYear, c.ReturnMonth, c.ReturnDay);
    form.Label14.Caption =
        WeekdayName(c, c.FirstPaymentYear, c.FirstPaymentMonth, c.FirstPaymentDay);
}

// Leaves the work date on the issue date as read before the move.
bool MoveIssueOffMonthEnd(TForm1& form, const DealOptions& options)
{
    ReadIntoWorkDate(form.Calc, form.DateTimePicker1.Date);
    if (!WorkDateIsMonthEnd(form.Calc) || options.LastDayIssueAllowed)
        return false;
    form.DateTimePicker1.Date += 1;
    return true;
}

void ShiftIssueOffWeekend(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (!c.IssueDateChanged || !options.WeekendCheck)
        return;
    // The pre-step tests the reading of the last-day rule, taken before its move.
    if (IssueDatePreStep(form))
        c.ReturnDateChanged = 1;
    if (ShiftPickerForward(c, form.DateTimePicker1))
        c.ReturnDateChanged = 1;
}

void LimitTerm(TForm1& form)
{
    if (TermDays(form) <= MaxTermDays)
        return;
    form.host.Beep();
    form.host.MessageBox(
        MsgKind::Error, MsgButtons::Ok,
        std::string(TermOver25YearsText) + DateToStr(form.DateTimePicker1.Date) + "\r\n" +
            "Предполагаемая дата возврата = " + DateToStr(form.DateTimePicker2.Date));
    form.DateTimePicker2.Date = form.DateTimePicker1.Date + MaxTermDays;
    form.Calc.ReturnDateChanged = 1;
}

void RaiseDependentFlags(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (options.Annuity) {
        c.FirstPaymentChanged = 1;
        return;
    }
    const TDateTime issue = form.DateTimePicker1.Date, ret = form.DateTimePicker2.Date,
                    first = form.DateTimePicker3.Date;
    if (first > ret || first <= issue)
        c.FirstPaymentChanged = 1;
    if (ret <= issue || ret < first)
        c.ReturnDateChanged = 1;
}

void ShiftReturnForward(TForm1& form)
{
    if (ShiftPickerForward(form.Calc, form.DateTimePicker2))
        BackOffReturnDate(form);
}

void WriteTerm(TForm1& form) { form.Edit5.SetText(FormatGeneral(TermDays(form))); }

void IssueDateStage(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (!c.IssueDateChanged)
        return;
    const bool weekendCheck = options.WeekendCheck;
    ReadIntoWorkDate(c, form.DateTimePicker1.Date);
    if (weekendCheck) {
        IssueDatePreStep(form);
        ShiftPickerForward(c, form.DateTimePicker1);
    }
    form.DateTimePicker2.Date = IssuePlusTypedTerm(form);
    if (weekendCheck)
        ShiftReturnForward(form);
    WriteTerm(form);
    c.IssueDateChanged = 0;
    c.ReturnDateChanged = 1;
    c.FirstPaymentChanged = 1;
}

void TermStage(TForm1& form)
{
    CalcState& c = form.Calc;
    if (!c.TermChanged)
        return;
    form.DateTimePicker2.Date = IssuePlusTypedTerm(form);
    if (TermDays(form) > MaxTermDays) {
        form.host.Beep();
        form.DateTimePicker2.Date = form.DateTimePicker1.Date + MaxTermDays;
        form.Edit5.SetText(FormatGeneral(MaxTermDays));
    }
    c.TermChanged = 0;
    c.ReturnDateChanged = 1;
}

void ReturnDateStage(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (!c.ReturnDateChanged)
        return;
    DecodeLoanDates(c, ReadDealDates(form));
    ReadIntoWorkDate(c, form.DateTimePicker2.Date);
    if (options.WeekendCheck && ShiftPickerWithinMonth(c, form.DateTimePicker2))
        BackOffReturnDate(form);
    if (form.DateTimePicker2.Date <= form.DateTimePicker1.Date)
        form.DateTimePicker2.Date = IssuePlusTypedTerm(form);
    if (form.DateTimePicker2.Date < form.DateTimePicker3.Date)
        form.DateTimePicker3.Date = form.DateTimePicker2.Date;
    WriteTerm(form);
    c.ReturnDateChanged = 0;
    c.FirstPaymentChanged = 1;
}

}  // namespace

void RunDateStages(TForm1& form)
{
    CalcState& c = form.Calc;
    const DealOptions options = ReadDealOptions(form);
    ShowWeekdays(form);
    if (MoveIssueOffMonthEnd(form, options))
        c.IssueDateChanged = 1;
    ShiftIssueOffWeekend(form, options);
    LimitTerm(form);
    RaiseDependentFlags(form, options);
    // Catches a weekend shift above that ended on the month's last day.
    if (c.IssueDateChanged && MoveIssueOffMonthEnd(form, options))
        c.ReturnDateChanged = 1;
    IssueDateStage(form, options);
    TermStage(form);
    ReturnDateStage(form, options);
}
