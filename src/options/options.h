#pragma once
// The eight option boxes: their click handlers keep the options consistent and word each
// caption as a statement of the current choice.
#include "form/t_form1.h"

// Each handler runs after its box changed state and acts only while OptionSyncEnabled is
// set; it clears the flag while it switches other boxes, whose own handlers so stay quiet.
void CheckBox1Click(TForm1& form);  // month-end mode
void CheckBox2Click(TForm1& form);  // payment-day mode
void CheckBox3Click(TForm1& form);  // issue on the last day of a month allowed
void CheckBox4Click(TForm1& form);  // principal by days / first annuity payment in the issue month
void CheckBox5Click(TForm1& form);  // interest at month end in payment-day mode
void CheckBox6Click(TForm1& form);  // principal rounded to whole roubles
void CheckBox7Click(TForm1& form);  // annuity
void CheckBox8Click(TForm1& form);  // weekend check

// After a record has set the boxes' states: brings the captions, the exclusions and the
// payment day field in line with them. Runs with the option guard cleared and leaves the
// guard as it found it.
void SyncOptionCaptions(TForm1& form);

void BindOptionHandlers(TForm1& form);
