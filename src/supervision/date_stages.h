#pragma once
#include "form/t_form1.h"

// The tick's date stages: the weekday labels, then the issue date, the term and the return
// date kept consistent with each other and with the options (no issue on a month's last day
// unless allowed, no weekend dates with the weekend check, at most 9150 days). Each stage
// acts on its change flag and passes the change on to the stages after it.
void RunDateStages(TForm1& form);

inline constexpr const char* TermOver25YearsText =
    "Срок кредита превышает 25 лет !\r\nДата выдачи = ";
