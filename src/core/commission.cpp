#include "core/commission.h"

#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

void UpdateCommissionAmount(TForm1& form)
{
    const long double amount = ReadDecimal(form.Edit2.Text());
    const long double percent = ReadDecimal(form.Edit7.Text());
    form.Edit8.SetText(FormatGeneral(amount * percent / 100));
    form.Edit8.SetText(FormatGeneral(Round2(ReadDecimal(form.Edit8.Text()))));
}
