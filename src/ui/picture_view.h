#pragma once
#include "ui/control_view.h"

// A picture drawn by name; a click on it is the model's click (which a disabled picture
// ignores), and it keeps its look when disabled.
class PictureView : public ControlView {
public:
    PictureView(TImage& image, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    bool GreysWhenDisabled() const override { return false; }
    TImage& model_;
    std::string picture_;
    bool enabled_ = true;
};
