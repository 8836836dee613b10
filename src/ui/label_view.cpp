#include "ui/label_view.h"

#include "ui/qt_text.h"

LabelView::LabelView(TLabel& label, QWidget* parent, ModelDriver& driver)
    : ControlView(label, new QLabel(parent), driver),
      model_(label),
      label_(static_cast<QLabel*>(Widget()))
{
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setFocusPolicy(Qt::NoFocus);
}

void LabelView::RenderOwn()
{
    const QString caption = ToQt(model_.Caption);
    if (label_->text() != caption)
        label_->setText(caption);
    if (label_->wordWrap() != model_.WordWrap)
        label_->setWordWrap(model_.WordWrap);
    label_->setAutoFillBackground(!model_.Transparent);
}
