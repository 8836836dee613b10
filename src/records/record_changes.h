#pragma once
// Whether the form holds edits that its record does not: the record the save would write
// now, compared with the one last opened, saved or set up.
#include "form/record_state.h"
#include "form/t_form1.h"

inline constexpr const char* AskSaveRecordChanges = "Сохранить изменения в записи?";

// The record the save would write from the form now, with the deal's events.
RecordState CurrentRecordState(TForm1& form);
// The form as it is counts as the record from now on: the one at `path` when it was just
// opened from or saved to that file.
void KeepRecordState(TForm1& form, const std::string& path = {});
bool RecordChanged(TForm1& form);

// Before a command that would lose the form's edits: asks whether to save them first.
// Yes saves (a save that fails or is refused stops the command), No drops them, Cancel
// stops. True when the command may go on; no question when nothing was edited.
bool SaveRecordChangesFirst(TForm1& form);
