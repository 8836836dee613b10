#pragma once
#include "form/t_form1.h"
#include "records/record_check.h"

// Checks the record, then loads it into the window; true when it was loaded.
bool LoadRecordFile(TForm1& form, const RecordFileRef& file,
                    RecordNumbers numbers = RecordNumbers::Any);
