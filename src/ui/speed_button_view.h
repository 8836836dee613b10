#pragma once
#include "ui/control_view.h"

#include <QToolButton>

// A tool-bar button: its picture drawn by name, its caption as text; it takes no focus.
class SpeedButtonView : public ControlView {
public:
    SpeedButtonView(TSpeedButton& button, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    TSpeedButton& model_;
    QToolButton* button_;
    std::string glyph_;
    QSize glyphSize_;
};
