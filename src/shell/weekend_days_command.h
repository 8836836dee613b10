#pragma once
#include "form/t_form1.h"

inline constexpr const char* WeekendEditorMissingMessage = "Опция пока не написана !\r\n";

// The weekend-days editor, which is not written yet and says so.
void SpeedButton11Click(TForm1& form);
