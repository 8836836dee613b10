#pragma once
#include "ui/control_view.h"

class QToolButton;

// A spinner: two stacked arrow buttons beside its edit. Its arrows, the Up and Down keys
// on it and on its edit step the model. It shows the keyboard focus in its arrows.
class UpDownView : public ControlView, public QObject {
public:
    UpDownView(TUpDown& upDown, QWidget* parent, ModelDriver& driver);
    // The Up and Down keys in the associated edit step the spinner too.
    void WatchArrowKeys(QWidget* associate);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RenderOwn() override;
    void Step(bool up);
    void ShowFocus(bool focused);
    void NameArrows();
    TUpDown& model_;
    QToolButton* up_;
    QToolButton* down_;
};
