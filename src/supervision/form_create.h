#pragma once
#include "form/t_form1.h"

#include <string>

// The folder part of a program path with exactly one trailing '/'.
std::string ProgramFolderOf(const std::string& programFile);

// The main window's creation handler: program folder, starting flags, the timer, and the
// weekend check on.
void FormCreate(TForm1& form);
