#pragma once
#include "ui/control_view.h"

#include <QCheckBox>

class CheckBoxView : public ControlView {
public:
    CheckBoxView(TCheckBox& checkBox, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    TCheckBox& model_;
    QCheckBox* box_;
};
