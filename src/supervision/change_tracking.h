#pragma once
#include "form/t_form1.h"

// Control events that record the user's changes for the next tick; each acts only while
// EventsEnabled is set (UpDown1Click always).
void Edit3Change(TForm1& form);
void Edit5Change(TForm1& form);
void DateTimePicker1Activity(TForm1& form, TDateTimePicker::Activity activity);
void DateTimePicker2Activity(TForm1& form, TDateTimePicker::Activity activity);
void DateTimePicker3Activity(TForm1& form, TDateTimePicker::Activity activity);
void UpDown1Click(TForm1& form);

void BindChangeTracking(TForm1& form);
