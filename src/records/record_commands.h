#pragma once
#include "form/t_form1.h"

// Save, open and delete the borrower's record.
void SpeedButton4Click(TForm1& form);
void SpeedButton1Click(TForm1& form);
void SpeedButton8Click(TForm1& form);

void BindRecordCommands(TForm1& form);
