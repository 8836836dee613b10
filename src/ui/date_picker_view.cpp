#include "ui/date_picker_view.h"

#include "ui/calendar_popup_keys.h"
#include "ui/qt_style.h"
#include "ui/qt_text.h"
#include "ui/russian_qt.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

using Activity = TDateTimePicker::Activity;

DatePickerView::DatePickerView(TDateTimePicker& picker, QWidget* parent, ModelDriver& driver)
    : ControlView(picker, new QDateEdit(parent), driver),
      model_(picker),
      edit_(static_cast<QDateEdit*>(Widget()))
{
    edit_->setLocale(RussianLocale());
    edit_->setDisplayFormat("dd.MM.yyyy");
    edit_->setCalendarPopup(true);
    edit_->setKeyboardTracking(true);
    calendar_ = edit_->calendarWidget();
    calendar_->setLocale(RussianLocale());
    edit_->installEventFilter(this);
    if (QLineEdit* text = edit_->findChild<QLineEdit*>())
        text->installEventFilter(this);
    calendar_->installEventFilter(this);
    OpenCalendarByKeys(*edit_);
    QObject::connect(edit_, &QDateEdit::dateChanged, [this](const QDate& date) {
        driver_.Run([&] { model_.UserSetDate(FromQDate(date)); });
    });
}

void DatePickerView::Raise(Activity activity)
{
    driver_.Run([&] { model_.Raise(activity); });
}

bool DatePickerView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == calendar_)
        RaiseForPopup(event);
    else
        RaiseForEditor(event);
    return false;
}

void DatePickerView::RaiseForPopup(QEvent* event)
{
    if (event->type() == QEvent::Show)
        Raise(Activity::DropDown);
    else if (event->type() == QEvent::Hide)
        Raise(Activity::CloseUp);
}

void DatePickerView::RaiseForEditor(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The calendar pop-up taking the focus is not leaving the picker.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Raise(event->type() == QEvent::FocusIn ? Activity::Enter : Activity::Exit);
        break;
    case QEvent::KeyPress:
        Raise(Activity::KeyDown);
        if (!TypedChars(*static_cast<QKeyEvent*>(event)).empty())
            Raise(Activity::KeyPress);
        break;
    case QEvent::KeyRelease:
        Raise(Activity::KeyUp);
        break;
    case QEvent::MouseButtonRelease:
        Raise(Activity::Click);
        break;
    case QEvent::MouseButtonDblClick:
        Raise(Activity::DblClick);
        break;
    case QEvent::ContextMenu:
        Raise(Activity::ContextPopup);
        break;
    default:
        break;
    }
}

void DatePickerView::RenderOwn()
{
    const QDate minimum = ToQDate(model_.MinDate);
    if (edit_->minimumDate() != minimum)
        edit_->setMinimumDate(minimum);
    const QDate date = ToQDate(model_.Date);
    if (edit_->date() != date)
        edit_->setDate(date);
    if (titleColor_ != model_.CalendarTitleColor) {
        titleColor_ = model_.CalendarTitleColor;
        const QColor color = ToQColor(titleColor_);
        calendar_->setStyleSheet(
            color.isValid() ? QString("QWidget#qt_calendar_navigationbar { background-color: %1; }")
                                  .arg(color.name())
                            : QString());
    }
}
