#include "ui/start_record.h"

#include <QCoreApplication>
#include <QTimer>

void OpenStartRecordWhenShown(TForm1& form, ModelDriver& driver, const StartArguments& start)
{
    if (!start.Record)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [&form, &driver, start] {
        driver.Run([&form, &start] { OpenStartRecord(form, start); });
    });
}
