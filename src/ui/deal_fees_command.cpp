#include "ui/deal_fees_command.h"

#include "ui/deal_fees_dialog.h"
#include "ui/market_percent_memory.h"

#include <QShortcut>

void EditDealFees(TForm1& form, Host& host, QWidget* owner)
{
    DealFeesDialog dialog(host, form.Calc.Charges, form.DateTimePicker1.Date,
                          form.DateTimePicker2.Date, RememberedMarketPercent(), owner);
    if (dialog.exec() != QDialog::Accepted)
        return;
    form.Calc.Charges = dialog.Charges();
    if (form.Calc.Charges.MarketPercent)
        RememberMarketPercent(*form.Calc.Charges.MarketPercent);
}

void BindDealFeesCommand(TForm1& form, MainWindow& window, ModelDriver& driver, Host& host)
{
    window.View().AddCommandKey(DealFeesKey);
    auto* shortcut = new QShortcut(DealFeesKey, &window);
    shortcut->setObjectName("DealFeesShortcut");
    QObject::connect(shortcut, &QShortcut::activated, &window, [&form, &window, &driver, &host] {
        driver.Run([&] { EditDealFees(form, host, &window); });
    });
}
