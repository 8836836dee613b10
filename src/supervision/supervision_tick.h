#pragma once
#include "form/t_form1.h"

// The 100 ms supervision tick.
void Timer1Timer(TForm1& form);
