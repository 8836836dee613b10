#pragma once
#include "form/t_form1.h"

// Writes the commission amount into Edit8: amount x per cent / 100, then rounded to kopecks
// (the field is read back and rounded, as the window shows it). Throws EConvertError when
// the amount or the per cent is no number.
void UpdateCommissionAmount(TForm1& form);
