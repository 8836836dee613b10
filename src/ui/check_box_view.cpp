#include "ui/check_box_view.h"

#include "ui/qt_text.h"

CheckBoxView::CheckBoxView(TCheckBox& checkBox, QWidget* parent, ModelDriver& driver)
    : ControlView(checkBox, new QCheckBox(parent), driver),
      model_(checkBox),
      box_(static_cast<QCheckBox*>(Widget()))
{
    // The widget has toggled itself already; the model toggles too, and its handler may
    // answer by setting the box back, which the render then shows.
    QObject::connect(box_, &QCheckBox::clicked,
                     [this] { driver_.Run([this] { model_.Click(); }); });
}

void CheckBoxView::RenderOwn()
{
    const QString caption = ButtonText(model_.Caption);
    if (box_->text() != caption)
        box_->setText(caption);
    if (box_->isChecked() != model_.Checked())
        box_->setChecked(model_.Checked());
}
