#include "ui/calendar_popup_keys.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

namespace {

bool OpensCalendar(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_F4)
        return modifiers == Qt::NoModifier;
    return (key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) && modifiers == Qt::AltModifier;
}

// Qt opens the calendar only from a click on the field's arrow: the keys click it.
void ClickArrow(QDateEdit& edit)
{
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit);
    const QPointF at =
        arrow.isValid() ? QPointF(arrow.center()) : QPointF(edit.width() - 4, edit.height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, edit.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &release);
}

class CalendarKeys : public QObject {
public:
    explicit CalendarKeys(QDateEdit& edit) : QObject(&edit), edit_(edit) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (watched == &edit_ && OpensCalendar(key) && !edit_.isReadOnly()) {
            ClickArrow(edit_);
            WatchCalendar();
            return true;
        }
        if (watched != &edit_ && key.key() == Qt::Key_Escape) {
            if (QWidget* popup = edit_.calendarWidget()->window(); popup != edit_.window()) {
                popup->close();
                return true;
            }
        }
        return false;
    }

private:
    void WatchCalendar()
    {
        // The calendar is made on its first opening; watch it once it is there.
        QCalendarWidget* calendar = edit_.calendarWidget();
        if (calendar && calendar != watched_) {
            calendar->installEventFilter(this);
            for (QWidget* inner : calendar->findChildren<QWidget*>())
                inner->installEventFilter(this);
            watched_ = calendar;
        }
    }
    QDateEdit& edit_;
    QCalendarWidget* watched_ = nullptr;
};

}  // namespace

void OpenCalendarByKeys(QDateEdit& edit) { edit.installEventFilter(new CalendarKeys(edit)); }
