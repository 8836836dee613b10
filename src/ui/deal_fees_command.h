#pragma once
// The deal's fees reached from the main window: Ctrl+G opens «Платежи по договору» over it,
// and what the dialog's OK keeps becomes the form's charges. The market value accepted is
// remembered for the next deal that has none.
#include "form/t_form1.h"
#include "ui/main_window.h"

#include <QKeySequence>

inline const QKeySequence DealFeesKey{"Ctrl+G"};

// Shows the dialog for the form's deal and keeps its charges on OK.
void EditDealFees(TForm1& form, Host& host, QWidget* owner);

void BindDealFeesCommand(TForm1& form, MainWindow& window, ModelDriver& driver, Host& host);
