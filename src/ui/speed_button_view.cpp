#include "ui/speed_button_view.h"

#include "ui/pictures.h"
#include "ui/qt_text.h"

SpeedButtonView::SpeedButtonView(TSpeedButton& button, bool takesFocus, QWidget* parent,
                                 ModelDriver& driver)
    : ControlView(button, new QToolButton(parent), driver),
      model_(button),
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
    // After the text, which sets a key of its own (its mnemonic). A hidden or disabled
    // button's key does nothing, as its click would not.
    const QKeySequence key(ToQt(model_.ShortCut), QKeySequence::PortableText);
    if (button_->shortcut() != key)
        button_->setShortcut(key);
    if (button_->autoRaise() != model_.Flat)
        button_->setAutoRaise(model_.Flat);
    const QSize size = GlyphSize(QSize(model_.Width, model_.Height));
    if (glyph_ != model_.Glyph || glyphSize_ != size) {
        glyph_ = model_.Glyph;
        glyphSize_ = size;
        button_->setIcon(glyph_.empty() ? QIcon() : QIcon(DrawPicture(glyph_, size, true)));
        button_->setIconSize(size);
    }
    const auto style = model_.Caption.empty() ? Qt::ToolButtonIconOnly
                       : model_.Glyph.empty() ? Qt::ToolButtonTextOnly
                                              : Qt::ToolButtonTextBesideIcon;
    if (button_->toolButtonStyle() != style)
        button_->setToolButtonStyle(style);
}

QString SpeedButtonView::ToolTip() const
{
    QString tip = ControlView::ToolTip();
    const QKeySequence key(ToQt(model_.ShortCut), QKeySequence::PortableText);
    if (key.isEmpty())
        return tip;
    if (!tip.endsWith(' '))
        tip += ' ';
    return tip + '(' + key.toString(QKeySequence::NativeText) + ')';
}
