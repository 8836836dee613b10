#pragma once
// The widgets of one window model on a surface widget: builds a view for every control,
// runs the model's timers, sends mouse moves to the control under the pointer (or to the
// window's background) and renders everything through the driver. The buttons' keys win
// over a field's own editing keys, and Enter in a field moves on as Tab does.
#include "platform/custom_form.h"
#include "ui/control_view.h"
#include "ui/model_driver.h"

#include <QKeySequence>
#include <QObject>
#include <QTimer>
#include <unordered_map>
#include <vector>

class FormView : public QObject {
public:
    FormView(TCustomForm& form, QWidget& surface, ModelDriver& driver);
    ~FormView() override;

    void Render();
    ControlView* ViewOf(const TControl& control);
    // The control first in the keyboard order, which has the focus when the window opens.
    QWidget* FirstTabStop() { return firstTabStop_; }
    // A key of a command the window binds beside its buttons; it wins over fields as theirs do.
    void AddCommandKey(const QKeySequence& key) { commandKeys_.push_back(key); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LinkSpinners();
    void LinkBuddies();
    void ApplyTabOrder();
    void BuildTimers();
    void Watch(QWidget* widget);
    void MouseMovedOver(QWidget* widget);
    TControl* ControlAt(QWidget* widget);
    bool IsCommandKey(const QKeyEvent& key) const;
    bool MoveOnWithEnter(QWidget* widget, const QKeyEvent& key);

    TCustomForm& form_;
    QWidget& surface_;
    ModelDriver& driver_;
    std::vector<std::unique_ptr<ControlView>> views_;
    std::unordered_map<const TControl*, ControlView*> viewOf_;
    std::unordered_map<const QWidget*, TControl*> controlOf_;
    std::vector<std::pair<TTimer*, QTimer*>> timers_;
    std::optional<TCursor> cursor_;
    QWidget* firstTabStop_ = nullptr;
    std::vector<QKeySequence> commandKeys_;
};
