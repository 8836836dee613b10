#pragma once
#include "ui/control_view.h"

#include <QToolButton>

// A button: its picture drawn by name, its caption as text. Tool-bar buttons take no focus;
// push buttons do.
class SpeedButtonView : public ControlView {
public:
    SpeedButtonView(TSpeedButton& button, bool takesFocus, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    // The hint, then the key that clicks the button.
    QString ToolTip() const override;
    TSpeedButton& model_;
    QToolButton* button_;
    std::string glyph_;
    QSize glyphSize_;
};
