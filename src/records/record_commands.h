#pragma once
#include "form/t_form1.h"

#include <string>

// Save, open and delete the borrower's record.
void SpeedButton4Click(TForm1& form);
void SpeedButton1Click(TForm1& form);
void SpeedButton8Click(TForm1& form);

// Whether a save over an existing record asks first, as the save button does.
enum class OverwriteQuestion { Asked, Skipped };
void SaveRecord(TForm1& form, OverwriteQuestion overwrite);

// Opens the record at `path` as the open button does once a file is chosen: a missing file
// or a damaged record is said in its usual box, and the window keeps what it held.
void OpenRecordFile(TForm1& form, const std::string& path);

void BindRecordCommands(TForm1& form);
