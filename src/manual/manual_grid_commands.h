#pragma once
#include "form/t_form1.h"

// Opening and closing the hand-entered schedule from the tool bar (with questions) and
// from the arrow beside the dates (at once), the arrows' hover pictures, clearing the
// amounts and the grid's key filter.
void SpeedButton9Click(TForm1& form);
void SpeedButton10Click(TForm1& form);
void Image4Click(TForm1& form);
void Image5Click(TForm1& form);
void Image1MouseMove(TForm1& form);
void Image3MouseMove(TForm1& form);
void SyncManualArrows(TForm1& form);
void SpeedButton12Click(TForm1& form);
void StringGrid1KeyPress(TForm1& form, char32_t& key);

void BindManualGridCommands(TForm1& form);
