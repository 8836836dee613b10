#pragma once
// No edit is lost without a word: opening a record, deleting it, setting the initial
// conditions and leaving the program first offer to save the record when the form differs
// from it. The tick's own corrections of an unedited form are no edits.
#include "form/t_form1.h"

void BindRecordChangesGuard(TForm1& form);
