#pragma once
// The initial conditions: a sample deal issued today, the weekend check on, month-end mode
// and an empty hand-entered schedule. The first tick runs it silently; the button confirms.
#include "form/t_form1.h"

inline constexpr const char* InitialConditionsSetMessage = "Начальные условия установлены !\r\n";

// The click of SpeedButton13.
void SpeedButton13Click(TForm1& form);

void BindInitialConditions(TForm1& form);
