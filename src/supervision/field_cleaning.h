#pragma once
#include "form/t_form1.h"

// The tick's first stage: text that bypassed the key filters (pasted) is cleaned, empty
// fields get their defaults, numbers are kept in range (with a beep), the commission amount
// follows the amount and the per cent, the amount is tidied one step, and the arrows and
// the record and calculate buttons show as the input allows. Throws EConvertError for an
// amount or per cent that is no number.
void CleanFields(TForm1& form);

inline constexpr const char* DeleteRecordHint = " Удалить запись ";
inline constexpr const char* SaveRecordHint = " Сохранить запись ";
