#include "terms/deal_dates.h"

DealDates ReadDealDates(const TForm1& form)
{
    return {form.DateTimePicker1.Date, form.DateTimePicker2.Date, form.DateTimePicker3.Date};
}
