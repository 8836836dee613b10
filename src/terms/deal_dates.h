#pragma once
#include "form/t_form1.h"

// The three loan dates of the pickers, whole days.
struct DealDates {
    TDateTime Issue = 0;           // DateTimePicker1
    TDateTime Return = 0;          // DateTimePicker2
    TDateTime FirstRepayment = 0;  // DateTimePicker3: the first repayment of principal
};

DealDates ReadDealDates(const TForm1& form);
