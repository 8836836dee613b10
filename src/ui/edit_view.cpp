#include "ui/edit_view.h"

#include "ui/qt_style.h"
#include "ui/qt_text.h"

EditView::EditView(TEdit& edit, QWidget* parent, ModelDriver& driver)
    : ControlView(edit, new FilteredLineEdit(parent), driver),
      model_(edit),
      edit_(static_cast<FilteredLineEdit*>(Widget()))
{
    edit_->KeyFilter = [this](char32_t key) {
        char32_t result = 0;  // a filter that fails refuses the key
        driver_.Run([&] { result = model_.KeyPress(key); });
        return result;
    };
    QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& text) {
        driver_.Run([&] { model_.UserEdit(FromQt(text), driver_.Now()); });
    });
    // Enter, Tab and a click elsewhere end the typing: the tick need not wait for the pause.
    QObject::connect(edit_, &QLineEdit::editingFinished, [this] { model_.UserLeft(); });
}

void EditView::RenderOwn()
{
    const QString text = ToQt(model_.Text());
    if (edit_->text() != text)
        edit_->setText(text);
    if (edit_->isReadOnly() != model_.ReadOnly)
        edit_->setReadOnly(model_.ReadOnly);
    if (color_ != model_.Color) {
        color_ = model_.Color;
        QPalette palette = edit_->palette();
        const QColor color = ToQColor(color_);
        palette.setColor(QPalette::Base,
                         color.isValid() ? color : QPalette().color(QPalette::Base));
        edit_->setPalette(palette);
    }
}
