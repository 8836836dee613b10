/*
 * Brings the issue date, the term and the return date into agreement once per tick. Corrections to
 * the issue date and the term limit come first and raise change flags in CalcState; the three
 * stages then consume those flags in order, each clearing its own and raising those of the dates
 * that depend on it. The work date is shared scratch state, so a step that tests it relies on the
 * last ReadIntoWorkDate. FirstPaymentChanged is left set for the first payment stage.
 */
#include "supervision/date_stages.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/work_date.h"
#include "form/named_fields.h"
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
    IssueWeekdayLabel(form).Caption = WeekdayName(c, c.IssueYear, c.IssueMonth, c.IssueDay);
    ReturnWeekdayLabel(form).Caption = WeekdayName(c, c.ReturnYear, c.ReturnMonth, c.ReturnDay);
    FirstRepaymentWeekdayLabel(form).Caption =
        WeekdayName(c, c.FirstPaymentYear, c.FirstPaymentMonth, c.FirstPaymentDay);
}

// Leaves the work date on the issue date as read before the move.
bool MoveIssueOffMonthEnd(TForm1& form, const DealOptions& options)
{
    ReadIntoWorkDate(form.Calc, IssueDatePicker(form).Date);
    if (!WorkDateIsMonthEnd(form.Calc) || options.LastDayIssueAllowed)
        return false;
    // An issue on the 31st goes to the 1st of the next month, while the work date still says the
    // 31st.
    IssueDatePicker(form).Date += 1;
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
    if (ShiftPickerForward(c, IssueDatePicker(form)))
        c.ReturnDateChanged = 1;
}

void LimitTerm(TForm1& form)
{
    if (TermDays(form) <= MaxTermDays)
        return;
    form.host.Beep();
    // The text is built before the return date is cut, so the box names the date that broke the
    // limit.
    form.host.MessageBox(
        MsgKind::Error, MsgButtons::Ok,
        std::string(TermOver25YearsText) + DateToStr(IssueDatePicker(form).Date) + "\r\n" +
            "Предполагаемая дата возврата = " + DateToStr(ReturnDatePicker(form).Date));
    ReturnDatePicker(form).Date = IssueDatePicker(form).Date + MaxTermDays;
    form.Calc.ReturnDateChanged = 1;
}

// Without the annuity nothing is raised while issue < first repayment <= return. A first repayment
// after the return raises both flags; one on or before the issue date, with the return still
// later, raises only its own. The annuity has its first payment settled again on each run.
void RaiseDependentFlags(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (options.Annuity) {
        c.FirstPaymentChanged = 1;
        return;
    }
    const TDateTime issue = IssueDatePicker(form).Date, ret = ReturnDatePicker(form).Date,
                    first = FirstRepaymentPicker(form).Date;
    if (first > ret || first <= issue)
        c.FirstPaymentChanged = 1;
    if (ret <= issue || ret < first)
        c.ReturnDateChanged = 1;
}

void ShiftReturnForward(TForm1& form)
{
    if (ShiftPickerForward(form.Calc, ReturnDatePicker(form)))
        BackOffReturnDate(form);
}

// Writes the term that the pickers now give, which replaces the typed one; code that still needs
// the typed term must read it before this.
void WriteTerm(TForm1& form) { TermField(form).SetText(FormatGeneral(TermDays(form))); }

void IssueDateStage(TForm1& form, const DealOptions& options)
{
    CalcState& c = form.Calc;
    if (!c.IssueDateChanged)
        return;
    const bool weekendCheck = options.WeekendCheck;
    // The work date may still hold a reading from before an earlier move, and the pre-step tests
    // the work date, not the picker.
    ReadIntoWorkDate(c, IssueDatePicker(form).Date);
    if (weekendCheck) {
        IssueDatePreStep(form);
        ShiftPickerForward(c, IssueDatePicker(form));
    }
    // A new issue date keeps the term and carries the return date along. With a term of 30 days
    // ending on a Saturday, the weekend check moves the return to Monday and the term becomes 32.
    ReturnDatePicker(form).Date = IssuePlusTypedTerm(form);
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
    ReturnDatePicker(form).Date = IssuePlusTypedTerm(form);
    if (TermDays(form) > MaxTermDays) {
        form.host.Beep();
        // The date and the field are both cut, so that they agree: a typed 9200 ends as 9150 in
        // each.
        ReturnDatePicker(form).Date = IssueDatePicker(form).Date + MaxTermDays;
        TermField(form).SetText(FormatGeneral(MaxTermDays));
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
    ReadIntoWorkDate(c, ReturnDatePicker(form).Date);
    // The shift runs only with the weekend check on, and the term is tested again only if the date
    // moved.
    if (options.WeekendCheck && ShiftPickerWithinMonth(c, ReturnDatePicker(form)))
        BackOffReturnDate(form);
    // A return on or before the issue date is rebuilt from the term field. This has to come before
    // WriteTerm, which would overwrite that term with zero or a negative number.
    if (ReturnDatePicker(form).Date <= IssueDatePicker(form).Date)
        ReturnDatePicker(form).Date = IssuePlusTypedTerm(form);
    // The first repayment may not fall after the return, so it is pulled back to it; the flag
    // raised below has it settled in full later.
    if (ReturnDatePicker(form).Date < FirstRepaymentPicker(form).Date)
        FirstRepaymentPicker(form).Date = ReturnDatePicker(form).Date;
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
    // The order lets one pass carry a change through: the issue stage flags the return date, the
    // term stage does too, and the return stage, coming last, handles both.
    IssueDateStage(form, options);
    TermStage(form);
    ReturnDateStage(form, options);
}
