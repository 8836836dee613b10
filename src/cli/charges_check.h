#pragma once
// The tool's word on a record's fees and caps: a fee the deal cannot have refuses the record
// as a refused event does; a deal past a cap is still reported, with a warning line.
#include "form/t_form1.h"

#include <ostream>
#include <string>

// False, with the reason on `messages`, when the calculated record's fees cannot be counted;
// otherwise true, with a warning line on `messages` for each cap the deal passes.
bool CheckRecordCharges(const TForm1& form, const std::string& recordPath, std::ostream& messages);
