#pragma once
#include "ui/control_view.h"

#include <QLabel>

class LabelView : public ControlView {
public:
    LabelView(TLabel& label, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    TLabel& model_;
    QLabel* label_;
};
