/*
 * Control events become change flags in the form's CalcState, which the tick's stages test and
 * clear. The handlers move no date and rewrite no field, so several events between two ticks
 * simply leave the same flag set.
 */
#include "supervision/change_tracking.h"

#include "form/named_fields.h"

namespace {

// With EventsEnabled off the flag keeps its value; a change already recorded is not cleared.
void SetIfEnabled(TForm1& form, uint8_t& flag)
{
    if (form.Calc.EventsEnabled)
        flag = 1;
}

}  // namespace

void Edit3Change(TForm1& form) { SetIfEnabled(form, form.Calc.DeferralChanged); }
void Edit5Change(TForm1& form) { SetIfEnabled(form, form.Calc.TermChanged); }

// All twelve events of a picker count as a change, focus moves included.
void DateTimePicker1Activity(TForm1& form, TDateTimePicker::Activity)
{
    SetIfEnabled(form, form.Calc.IssueDateChanged);
}

void DateTimePicker2Activity(TForm1& form, TDateTimePicker::Activity)
{
    SetIfEnabled(form, form.Calc.ReturnDateChanged);
}

void DateTimePicker3Activity(TForm1& form, TDateTimePicker::Activity)
{
    SetIfEnabled(form, form.Calc.FirstPaymentChanged);
}

// A new payment day has no flag of its own here: it asks for the first repayment date to be
// settled again.
void UpDown1Click(TForm1& form) { form.Calc.FirstPaymentChanged = 1; }

void BindChangeTracking(TForm1& form)
{
    DeferralField(form).OnChange = [&form] { Edit3Change(form); };
    TermField(form).OnChange = [&form] { Edit5Change(form); };
    IssueDatePicker(form).OnActivity = [&form](auto a) { DateTimePicker1Activity(form, a); };
    ReturnDatePicker(form).OnActivity = [&form](auto a) { DateTimePicker2Activity(form, a); };
    FirstRepaymentPicker(form).OnActivity = [&form](auto a) { DateTimePicker3Activity(form, a); };
    PaymentDaySpinner(form).OnClick = [&form] { UpDown1Click(form); };
}
