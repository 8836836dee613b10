// The program: the main window model with the Qt host, its window, then the message loop.
// The command line names at most a record to open (app/start_arguments); Qt's own
// arguments are not read.
#include "app/main_form.h"
#include "app/start_arguments.h"
#include "ui/box_windows.h"
#include "ui/calendar_editor_command.h"
#include "ui/command_menu.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_events_command.h"
#include "ui/deal_fees_command.h"
#include "ui/events_report_tab.h"
#include "ui/main_window.h"
#include "ui/model_driver.h"
#include "ui/qt_host.h"
#include "ui/report_viewer.h"
#include "ui/russian_qt.h"
#include "ui/start_record.h"
#include "ui/window_fitting.h"
#include "workdays/calendar_files.h"

#include <QApplication>
#include <QIcon>
#include <iostream>

int main(int argc, char** argv)
{
    const StartArguments start = ReadStartArguments({argv + 1, argv + argc});
    if (start.What == StartArguments::Action::ShowUsage) {
        std::cout << StartUsage;
        return 0;
    }
    if (start.What == StartArguments::Action::Refuse) {
        std::cerr << "zorvenka: " << start.Refusal << "\n\n" << StartUsage;
        return 2;
    }
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The user's cache folder is named after it, whatever the program file is called.
    QApplication::setApplicationName("zorvenka");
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
    BindDealFeesCommand(*form, window, driver, host);
    BindCalendarEditorCommand(*form, host, window);
    AddCommandMenu(*form, window, driver,
                   {{"События сделки…", DealEventsKey,
                     [&] { driver.Run([&] { EditDealEvents(*form, host, &window); }); }},
                    {"Платежи по договору…", DealFeesKey,
                     [&] { driver.Run([&] { EditDealFees(*form, host, &window); }); }}});
    ReportViewer viewer(window, host);
    viewer.OnReportWindowMade = [&form = *form](ReportWindow& reports) {
        AttachDealCost(reports, form);
        AttachEventsReport(reports, form);
    };
    host.SetReportViewer(&viewer);

    window.ShowCentred();
    OpenStartRecordWhenShown(*form, driver, start);
    return app.exec();
}
