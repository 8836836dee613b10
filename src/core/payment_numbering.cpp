#include "core/payment_numbering.h"

int PaymentNumberOffset(const TForm1& form)
{
    const DateParts issue = DecodeDate(form.DateTimePicker1.Date);
    const bool issuedOnMonthEnd = issue.Day == DaysInMonth(issue.Year, issue.Month);
    const bool monthEndInterest =
        form.CheckBox1.Checked() || (form.CheckBox2.Checked() && form.CheckBox5.Checked());
    return form.CheckBox3.Checked() && issuedOnMonthEnd && monthEndInterest ? 1 : 0;
}
