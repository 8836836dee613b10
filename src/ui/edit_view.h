#pragma once
#include "ui/control_view.h"
#include "ui/filtered_line_edit.h"

class EditView : public ControlView {
public:
    EditView(TEdit& edit, QWidget* parent, ModelDriver& driver);

private:
    void RenderOwn() override;
    TEdit& model_;
    FilteredLineEdit* edit_;
    std::string color_;
};
