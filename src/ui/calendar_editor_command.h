#pragma once
// « Ввод и редактирование выходных дней » (F7) opens the production calendar's editor; what
// its OK saves becomes the window's calendar at once, and the window's mark beside the
// weekend check says whether it is on.
#include "form/t_form1.h"
#include "platform/host.h"

class CalendarStateMark;
class MainWindow;
class QWidget;

// Shows the editor for the program's folders and, on OK, puts the saved calendar to use.
void EditProductionCalendar(TForm1& form, Host& host, QWidget* owner);

void BindCalendarEditorCommand(TForm1& form, Host& host, MainWindow& window);
