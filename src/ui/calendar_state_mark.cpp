#include "ui/calendar_state_mark.h"

#include <QEvent>

CalendarStateMark::CalendarStateMark(QWidget& weekendCheck, const QWidget& lookAlike)
    : QLabel("Произв. календарь: вкл.", weekendCheck.parentWidget()),
      weekendCheck_(weekendCheck),
      lookAlike_(lookAlike)
{
    setObjectName("CalendarStateMark");
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QString said = "Производственный календарь включен: даты переносятся с его нерабочих "
                         "дней (F7 — ввод и редактирование выходных дней)";
    setAccessibleName("Производственный календарь включен");
    setAccessibleDescription(said);
    setToolTip(said);
    weekendCheck_.installEventFilter(this);
    hide();
}

void CalendarStateMark::ShowState(bool calendarOn)
{
    on_ = calendarOn;
    Place();
    setVisible(on_ && !weekendCheck_.isHidden());
    raise();
}

void CalendarStateMark::Place()
{
    // The window gives its notes their font when it first renders them.
    setFont(lookAlike_.font());
    setPalette(lookAlike_.palette());
    const QRect line = weekendCheck_.geometry();
    const int width = sizeHint().width();
    setGeometry(line.right() + 1 - width, line.top(), width, line.height());
}

bool CalendarStateMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &weekendCheck_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            Place();
            break;
        case QEvent::Show:
            Place();
            [[fallthrough]];
        case QEvent::Hide:
            setVisible(on_ && event->type() == QEvent::Show);
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}
