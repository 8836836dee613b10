#include "ui/frame_view.h"

#include <QFrame>

FrameView::FrameView(TControl& frame, bool raised, QWidget* parent, ModelDriver& driver)
    : ControlView(frame, new QFrame(parent), driver)
{
    auto* widget = static_cast<QFrame*>(Widget());
    widget->setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
    widget->setLineWidth(1);
    widget->setFocusPolicy(Qt::NoFocus);
}
