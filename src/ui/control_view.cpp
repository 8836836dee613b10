#include "ui/control_view.h"

#include "platform/accessible_text.h"
#include "ui/qt_style.h"
#include "ui/qt_text.h"

#include <QSignalBlocker>

ControlView::ControlView(TControl& control, QWidget* widget, ModelDriver& driver)
    : driver_(driver),
      control_(control),
      widget_(widget)
{
    widget_->setObjectName(ToQt(control.Name));
    // Widgets that bring no pointer of their own show the arrow, not their parent's.
    defaultCursor_ =
        widget_->testAttribute(Qt::WA_SetCursor) ? widget_->cursor().shape() : Qt::ArrowCursor;
}

void ControlView::Render()
{
    const QSignalBlocker blocker(widget_);
    RenderCommon();
    RenderOwn();
}

QString ControlView::ToolTip() const { return ToQt(control_.Hint); }

void ControlView::RenderCommon()
{
    const QRect bounds(control_.Left, control_.Top, control_.Width, control_.Height);
    if (widget_->geometry() != bounds)
        widget_->setGeometry(bounds);
    if (widget_->isHidden() == control_.Visible)
        widget_->setVisible(control_.Visible);
    const bool enabled = control_.Enabled || !GreysWhenDisabled();
    if (widget_->isEnabled() != enabled)
        widget_->setEnabled(enabled);
    const QString tip = ToolTip();
    if (widget_->toolTip() != tip)
        widget_->setToolTip(tip);
    const QString name = ToQt(AccessibleNameOf(control_));
    if (widget_->accessibleName() != name)
        widget_->setAccessibleName(name);
    const QString description = ToQt(AccessibleDescriptionOf(control_));
    if (widget_->accessibleDescription() != description)
        widget_->setAccessibleDescription(description);
    if (cursor_ != control_.Cursor) {
        cursor_ = control_.Cursor;
        widget_->setCursor(ToCursorShape(control_.Cursor, defaultCursor_));
    }
    if (!fontSet_ || !(font_ == control_.Font)) {
        font_ = control_.Font;
        fontSet_ = true;
        widget_->setFont(ToQFont(font_));
        QPalette palette = widget_->palette();
        const QColor color = ToQColor(font_.Color);
        const QPalette standard;
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, color.isValid() ? color : standard.color(role));
        widget_->setPalette(palette);
    }
}
