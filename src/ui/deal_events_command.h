#pragma once
// The deal's events reached from the main window: Ctrl+E opens «События сделки» over it,
// and what the dialog's OK keeps becomes the form's events.
#include "form/t_form1.h"
#include "ui/main_window.h"

#include <QKeySequence>

inline const QKeySequence DealEventsKey{"Ctrl+E"};

// Shows the dialog for the form's deal and keeps its events on OK.
void EditDealEvents(TForm1& form, Host& host, QWidget* owner);

void BindDealEventsCommand(TForm1& form, MainWindow& window, ModelDriver& driver, Host& host);
