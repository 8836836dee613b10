#pragma once
#include "form/t_form1.h"

// Exit with confirmation: the main window closes when the exit box answers "ES".
void SpeedButton5Click(TForm1& form);

// The faces record the answer; the box's tick closes the box once there is one.
void ExitImage4Click(TForm55& box);
void ExitImage5Click(TForm55& box);
void ExitTimer1Timer(TForm55& box);

void BindExitBoxHandlers(TForm55& box);
