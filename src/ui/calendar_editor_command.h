#pragma once
// « Ввод и редактирование выходных дней » (F7) opens the production calendar's editor; what
// its OK saves becomes the window's calendar at once.
#include "form/t_form1.h"
#include "platform/host.h"

class QWidget;

// Shows the editor for the program's folders and, on OK, puts the saved calendar to use.
void EditProductionCalendar(TForm1& form, Host& host, QWidget* owner);

void BindCalendarEditorCommand(TForm1& form, Host& host, QWidget& window);
