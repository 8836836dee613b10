// The program: the main window model with the Qt host, its window, then the message loop.
// No command-line argument is read, Qt's own included.
#include "app/main_form.h"
#include "ui/box_windows.h"
#include "ui/command_menu.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_events_command.h"
#include "ui/events_report_tab.h"
#include "ui/main_window.h"
#include "ui/model_driver.h"
#include "ui/qt_host.h"
#include "ui/report_viewer.h"
#include "ui/russian_qt.h"
#include "ui/window_fitting.h"
#include "workdays/calendar_files.h"

#include <QApplication>
#include <QIcon>

int main(int, char** argv)
{
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The desktop matches the window to the installed entry and its icon by this name.
    QGuiApplication::setDesktopFileName("org.zorvenka.Zorvenka");
    QApplication::setWindowIcon(QIcon::fromTheme("org.zorvenka.Zorvenka"));
    UseRussianQt(app);
    FitEveryWindowOnScreen();

    QtHost host;
    const auto form = CreateMainForm(host);
    form->Calc.Calendar = CalendarOfSettings(form->Calc.Folders);
    ModelDriver driver(host);
    MainWindow window(*form, driver);
    CreateBoxWindows(*form, window, driver, host);
    BindDealEventsCommand(*form, window, driver, host);
    AddCommandMenu(*form, window, driver,
                   {{"События сделки…", DealEventsKey,
                     [&] { driver.Run([&] { EditDealEvents(*form, host, &window); }); }}});
    ReportViewer viewer(window, host);
    viewer.OnReportWindowMade = [&form = *form](ReportWindow& reports) {
        AttachDealCost(reports, form);
        AttachEventsReport(reports, form);
    };
    host.SetReportViewer(&viewer);

    window.ShowCentred();
    return app.exec();
}
