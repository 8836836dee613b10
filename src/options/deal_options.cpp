#include "options/deal_options.h"

#include "form/named_fields.h"

DealOptions ReadDealOptions(const TForm1& form)
{
    return {MonthEndBox(form).Checked(),
            PaymentDayBox(form).Checked(),
            LastDayIssueBox(form).Checked(),
            ByDaysBox(form).Checked(),
            InterestAtMonthEndBox(form).Checked(),
            WholeRoublesBox(form).Checked(),
            AnnuityBox(form).Checked(),
            WeekendCheckBox(form).Checked()};
}

void SetDealOptions(TForm1& form, const DealOptions& o)
{
    const uint8_t guard = form.Calc.OptionSyncEnabled;
    form.Calc.OptionSyncEnabled = 0;
    MonthEndBox(form).SetChecked(o.MonthEnd);
    PaymentDayBox(form).SetChecked(o.PaymentDay);
    LastDayIssueBox(form).SetChecked(o.LastDayIssueAllowed);
    ByDaysBox(form).SetChecked(o.ByDays);
    InterestAtMonthEndBox(form).SetChecked(o.InterestAtMonthEnd);
    WholeRoublesBox(form).SetChecked(o.WholeRoubles);
    AnnuityBox(form).SetChecked(o.Annuity);
    WeekendCheckBox(form).SetChecked(o.WeekendCheck);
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
