#pragma once
// «Производственный календарь»: the year's days marked by kind (days off in red, the
// shipped calendar's days in bold, the user's own changes on yellow), a day's kind and note
// set from the keyboard, «Восстановить» for the shipped days, and the switches. OK writes
// the user's changes and the switches into the report's folder; Cancel and Escape drop them.
#include "platform/data_folders.h"
#include "platform/host.h"
#include "workdays/calendar_files.h"

#include <QDate>
#include <QDialog>
#include <map>
#include <string>

class CalendarYearView;
struct DayLook;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CalendarEditorDialog : public QDialog {
public:
    CalendarEditorDialog(Host& host, const DataFolders& folders, QWidget* parent);

    // The switches as OK saved them.
    const CalendarSettings& Settings() const { return settings_; }
    const CalendarEdit& Edit() const { return edit_; }

    // The selected day takes the kind and the note chosen below the calendar.
    void ApplyToSelectedDay();
    // Every day as the shipped calendar has it.
    void RestoreShipped();
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int64_t SelectedSerial() const;
    DayLook LookOf(const QDate& date) const;
    void MarkShownMonths();
    // content: the scrolled part's wish; the editor takes no more than the screen has.
    void FitScreen(QSize content, int buttonsHeight);
    void ShowSelectedDay();
    QString YearsText() const;

    Host& host_;
    DataFolders folders_;
    CalendarSettings settings_;
    CalendarEdit edit_;
    std::map<int64_t, std::string> sources_;  // the act behind each shipped day
    QCheckBox* on_;
    QCheckBox* presidentDaysOff_;
    CalendarYearView* days_;
    QLabel* dayInfo_;
    QComboBox* kind_;
    QLineEdit* note_;
};
