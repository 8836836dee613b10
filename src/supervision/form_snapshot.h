#pragma once
#include "form/t_form1.h"

#include <string>

// What the window shows of its input: every control's visibility, the edits' texts, the
// boxes' states, the pickers' dates and the grid's cells. Two equal snapshots mean the
// user sees the same form.
std::string FormSnapshot(TForm1& form);

// The same without the grid's cells, for a caller that follows the grid by its revision.
std::string ControlsSnapshot(TForm1& form);
