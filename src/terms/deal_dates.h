#pragma once
#include "form/t_form1.h"

// The three loan dates of the pickers, whole days.
struct DealDates {
    TDateTime Issue = 0;           // IssueDatePicker
    TDateTime Return = 0;          // ReturnDatePicker
    TDateTime FirstRepayment = 0;  // FirstRepaymentPicker: the first repayment of principal
};

DealDates ReadDealDates(const TForm1& form);
