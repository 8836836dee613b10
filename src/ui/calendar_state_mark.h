#pragma once
// «Произв. календарь: вкл.» at the right end of the weekend check's line while the production
// calendar moves the window's dates; with the calendar off the window stays as it always was.
// The mark lets clicks through to the check box under it.
#include <QLabel>

class CalendarStateMark : public QLabel {
public:
    // Sits over `weekendCheck` in its parent, in the look of `lookAlike` (the window's small
    // blue notes).
    CalendarStateMark(QWidget& weekendCheck, const QWidget& lookAlike);

    void ShowState(bool calendarOn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();

    QWidget& weekendCheck_;
    const QWidget& lookAlike_;
    bool on_ = false;
};
