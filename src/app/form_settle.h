#pragma once
// Bringing a form whose input was set from code to where the window would show it.
#include "form/t_form1.h"

// Runs the supervision tick until the form stops changing (at most 50 ticks), as the
// window's timer would after the input was set.
void SettleForm(TForm1& form);

// Fills in what a record does not store: the commission amount and, with the grid open,
// its numbers, dates and balance row. Throws EConvertError for an unreadable amount or
// per cent.
void FillUnstoredValues(TForm1& form);
