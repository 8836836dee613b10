#pragma once
// The report window's tab «После событий», there only while the calculated deal has
// events: the deal as given, after its events, and with every partial repayment taken each
// way, side by side (interest, what it saves, the payments it saves, the last payment, the
// full cost of credit), above the report of the schedule after the events. Print… and the
// saves work on that report while the tab is shown.
#include "cost/form_event_report.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTableWidget;
class ReportWindow;

class EventsReportTab : public QWidget {
public:
    explicit EventsReportTab(QWidget* parent = nullptr);

    void Show(const FormEventReport& report);
    QTableWidget& Outcomes() { return *outcomes_; }
    QPlainTextEdit& Text() { return *text_; }

private:
    QLabel* refusal_;
    QTableWidget* outcomes_;
    QPlainTextEdit* text_;
};

inline const QString EventsTabTitle = "После событий";

// Adds the tab to the report window whenever its deal has events, and takes it away when not.
void AttachEventsReport(ReportWindow& window, const TForm1& form);
