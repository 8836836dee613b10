#include "ui/deal_events_command.h"

#include "ui/deal_events_dialog.h"

#include <QShortcut>

void EditDealEvents(TForm1& form, Host& host, QWidget* owner)
{
    // A new event starts on the first repayment, where early payments usually begin.
    DealEventsDialog dialog(host, form.Calc.DealEvents, form.DateTimePicker1.Date,
                            form.DateTimePicker2.Date, form.DateTimePicker3.Date, owner);
    if (dialog.exec() == QDialog::Accepted)
        form.Calc.DealEvents = dialog.Events();
}

void BindDealEventsCommand(TForm1& form, MainWindow& window, ModelDriver& driver, Host& host)
{
    window.View().AddCommandKey(DealEventsKey);
    auto* shortcut = new QShortcut(DealEventsKey, &window);
    shortcut->setObjectName("DealEventsShortcut");
    QObject::connect(shortcut, &QShortcut::activated, &window, [&form, &window, &driver, &host] {
        driver.Run([&] { EditDealEvents(form, host, &window); });
    });
}
