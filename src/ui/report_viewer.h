#pragma once
// The program's own viewers: the report window for the calculated report and the examples
// window for the help's payment examples, each made on first use and then reused.
#include "platform/host.h"
#include "ui/report_window.h"

#include <QPointer>
#include <functional>
#include <string>

class ReportViewer {
public:
    ReportViewer(QWidget& owner, Host& host) : owner_(owner), host_(host) {}

    // Reads the report file back and shows it; false when it cannot be read.
    bool ShowReportFile(const std::string& path);
    // Shows the worked examples, calculated now; when they cannot be, hands `document`
    // to the desktop instead, and returns what that gave.
    bool ShowExamples(const std::string& document);

    ReportWindow& Reports();
    // Runs once, when the report window is first made (to add what it shows beside the text).
    std::function<void(ReportWindow&)> OnReportWindowMade;
    ReportWindow& Examples();

private:
    ReportWindow& Made(QPointer<ReportWindow>& window, const char* name);

    QWidget& owner_;
    Host& host_;
    QPointer<ReportWindow> reports_;
    QPointer<ReportWindow> examples_;
};
