#include "terms/deal_dates.h"

#include "form/named_fields.h"

DealDates ReadDealDates(const TForm1& form)
{
    return {IssueDatePicker(form).Date, ReturnDatePicker(form).Date,
            FirstRepaymentPicker(form).Date};
}
