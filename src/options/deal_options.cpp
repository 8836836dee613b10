#include "options/deal_options.h"

DealOptions ReadDealOptions(const TForm1& form)
{
    return {form.CheckBox1.Checked(), form.CheckBox2.Checked(), form.CheckBox3.Checked(),
            form.CheckBox4.Checked(), form.CheckBox5.Checked(), form.CheckBox6.Checked(),
            form.CheckBox7.Checked(), form.CheckBox8.Checked()};
}

void SetDealOptions(TForm1& form, const DealOptions& o)
{
    const uint8_t guard = form.Calc.OptionSyncEnabled;
    form.Calc.OptionSyncEnabled = 0;
    form.CheckBox1.SetChecked(o.MonthEnd);
    form.CheckBox2.SetChecked(o.PaymentDay);
    form.CheckBox3.SetChecked(o.LastDayIssueAllowed);
    form.CheckBox4.SetChecked(o.ByDays);
    form.CheckBox5.SetChecked(o.InterestAtMonthEnd);
    form.CheckBox6.SetChecked(o.WholeRoubles);
    form.CheckBox7.SetChecked(o.Annuity);
    form.CheckBox8.SetChecked(o.WeekendCheck);
    form.Calc.OptionSyncEnabled = guard;
}

std::string CheckedBoxNumbers(const DealOptions& o)
{
    const bool states[] = {o.MonthEnd, o.PaymentDay,         o.LastDayIssueAllowed,
                           o.ByDays,   o.InterestAtMonthEnd, o.WholeRoubles,
                           o.Annuity,  o.WeekendCheck};
    std::string numbers;
    for (int n = 0; n < 8; ++n)
        if (states[n])
            numbers += static_cast<char>('1' + n);
    return numbers;
}
