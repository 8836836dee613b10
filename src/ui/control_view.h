#pragma once
// One control of a window model and the Qt widget that shows it. Render pushes the model's
// properties to the widget where they differ, with the widget's signals blocked, so that
// only the user's own actions reach the model.
#include "platform/controls.h"
#include "ui/model_driver.h"

#include <QWidget>
#include <memory>
#include <optional>

class ControlView {
public:
    ControlView(TControl& control, QWidget* widget, ModelDriver& driver);
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    TControl& Control() { return control_; }
    QWidget* Widget() { return widget_; }
    void Render();

protected:
    // What only this kind of control has.
    virtual void RenderOwn() {}
    // The tooltip: the model's hint.
    virtual QString ToolTip() const;
    // Whether the model's Enabled greys the widget; pictures keep their look and let the
    // model decide what a click does.
    virtual bool GreysWhenDisabled() const { return true; }
    ModelDriver& driver_;

private:
    void RenderCommon();

    TControl& control_;
    QWidget* widget_;
    Qt::CursorShape defaultCursor_;
    std::optional<TCursor> cursor_;  // set on the first render, then where it changes
    TFontSpec font_;
    bool fontSet_ = false;
};

// The view of any control kind, its widget made as a child of parent.
std::unique_ptr<ControlView> MakeControlView(TControl& control, QWidget* parent,
                                             ModelDriver& driver);
