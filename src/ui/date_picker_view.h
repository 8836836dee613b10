#pragma once
#include "ui/control_view.h"

#include <QDateEdit>

// A date picker: dd.MM.yyyy with a calendar pop-up. The user's date goes to the model as
// a pick; focus, keys, clicks and the pop-up go to it as the picker's activities.
class DatePickerView : public ControlView, public QObject {
public:
    DatePickerView(TDateTimePicker& picker, QWidget* parent, ModelDriver& driver);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderOwn() override;
    void Raise(TDateTimePicker::Activity activity);
    void RaiseForEditor(QEvent* event);
    void RaiseForPopup(QEvent* event);
    TDateTimePicker& model_;
    QDateEdit* edit_;
    QCalendarWidget* calendar_;
    std::string titleColor_;
};
