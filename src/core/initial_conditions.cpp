#include "core/initial_conditions.h"

#include "core/calendar.h"
#include "core/weekend_shift.h"
#include "core/work_date.h"
#include "core/working_day_shift.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/option_switches.h"
#include "platform/number_format.h"
#include "platform/rounding.h"

using namespace OptionCaption;

namespace {

constexpr int StartingTermDays = 365;

// Today, kept off the month's last day and off weekends: a weekend next to the month's end
// goes one day on before the move to Monday, so it does not end on that last day.
TDateTime StartingIssueDate(CalcState& calc, TDateTime today)
{
    TDateTime issue = today;
    ReadIntoWorkDate(calc, issue);
    const int length = WorkMonthLength(calc);
    const int day = calc.WorkDay;
    // A calendar's Saturday may be a working day: only the last day moves on before.
    if (calc.Calendar)
        return ShiftToWorkingDayForward(calc, day == length ? issue + 1 : issue);
    if (day == length ||
        (day + 1 == length && (WorkDateIsSaturday(calc) || WorkDateIsSunday(calc))) ||
        (day + 2 == length && WorkDateIsSaturday(calc)))
        issue += 1;
    return ShiftWeekendForward(calc, issue);
}

// The last day of the month after the issue month (the work date), back to a Friday when it
// falls on a day off.
TDateTime StartingFirstRepaymentDate(CalcState& calc)
{
    const bool december = calc.WorkMonth == 12;
    const uint16_t month = december ? 1 : static_cast<uint16_t>(calc.WorkMonth + 1);
    const uint16_t year = december ? static_cast<uint16_t>(calc.WorkYear + 1) : calc.WorkYear;
    FillMonthDays(calc, year);
    return ShiftToWorkingDayBack(calc, BuildDate(calc, calc.MonthDays[month], month, year));
}

void ClearChangeFlags(CalcState& calc)
{
    calc.TermChanged = 0;
    calc.DeferralChanged = 0;
    calc.IssueDateChanged = 0;
    calc.ReturnDateChanged = 0;
    calc.FirstPaymentChanged = 0;
}

}  // namespace

// The option guard stays set throughout: a box whose state changes here runs its own
// handler first, and the caption written after it is the one that stays.
void SpeedButton13Click(TForm1& form)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    CloseManualGrid(form);
    // A new deal starts with none of the former one's repayments, rate changes or fees.
    calc.DealEvents.clear();
    calc.Charges = {};

    LastDayIssueBox(form).SetChecked(false);
    LastDayIssueBox(form).Caption = LastDayIssueForbidden;
    WholeRoublesBox(form).SetChecked(false);
    WholeRoublesBox(form).Caption = PrincipalNotRounded;
    WeekendCheckBox(form).SetChecked(true);
    WeekendCheckBox(form).Caption = WeekendCheckOn;

    // The weekend check is on from here, so every date below is moved onto a working day.
    const TDateTime issue = StartingIssueDate(calc, form.host.Today());
    IssueDatePicker(form).Date = issue;
    const TDateTime returnDate = ShiftToWorkingDayForward(calc, issue + StartingTermDays);
    ReturnDatePicker(form).Date = returnDate;
    TermField(form).SetText(FormatGeneral(Round(returnDate - issue)));

    ReadIntoWorkDate(calc, issue);
    DeferralField(form).SetText(WorkMonthLength(calc) == calc.WorkDay ? "1" : "2");
    FirstRepaymentPicker(form).Date = StartingFirstRepaymentDate(calc);

    BorrowerField(form).SetText("ООО Начальные условия");
    AmountField(form).SetText("1000000");
    RateField(form).SetText("18");
    PaymentDayField(form).SetText("10");

    SetMonthEndMode(form, true, MonthEndSynced);
    SetPayDayMode(form, false);
    ResetPrincipalSplit(form);
    DropMonthEndInterest(form);
    AnnuityBox(form).SetChecked(false);

    ClearChangeFlags(calc);
    ClearManualAmounts(form);

    if (calc.FirstTickDone) {
        PaymentDayBox(form).Caption = "";
        WeekendCheckBox(form).SetChecked(true);
        WeekendCheckBox(form).Caption = WeekendCheckOn;
        form.host.MessageBox(MsgKind::Information, MsgButtons::Ok, InitialConditionsSetMessage);
    }
    calc.EventsEnabled = 1;
}

void BindInitialConditions(TForm1& form)
{
    form.SpeedButton13.OnClick = [&form] { SpeedButton13Click(form); };
}
