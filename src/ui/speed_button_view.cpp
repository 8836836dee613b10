#include "ui/speed_button_view.h"

#include "ui/pictures.h"
#include "ui/qt_text.h"

SpeedButtonView::SpeedButtonView(TSpeedButton& button, bool takesFocus, QWidget* parent,
                                 ModelDriver& driver)
    : ControlView(button, new QToolButton(parent), driver), model_(button),
      button_(static_cast<QToolButton*>(Widget()))
{
    button_->setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    QObject::connect(button_, &QToolButton::clicked,
                     [this] { driver_.Run([this] { model_.Click(); }); });
}

void SpeedButtonView::RenderOwn()
{
    const QString caption = ButtonText(model_.Caption);
    if (button_->text() != caption)
        button_->setText(caption);
    if (button_->autoRaise() != model_.Flat)
        button_->setAutoRaise(model_.Flat);
    const QSize size = GlyphSize(QSize(model_.Width, model_.Height));
    if (glyph_ != model_.Glyph || glyphSize_ != size) {
        glyph_ = model_.Glyph;
        glyphSize_ = size;
        button_->setIcon(glyph_.empty() ? QIcon() : QIcon(DrawPicture(glyph_, size, true)));
        button_->setIconSize(size);
    }
    const auto style = model_.Caption.empty()   ? Qt::ToolButtonIconOnly
                       : model_.Glyph.empty()   ? Qt::ToolButtonTextOnly
                                                : Qt::ToolButtonTextBesideIcon;
    if (button_->toolButtonStyle() != style)
        button_->setToolButtonStyle(style);
}
