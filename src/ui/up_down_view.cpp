#include "ui/up_down_view.h"

#include "platform/accessible_text.h"
#include "ui/qt_text.h"

#include <QKeyEvent>
#include <QToolButton>

UpDownView::UpDownView(TUpDown& upDown, QWidget* parent, ModelDriver& driver)
    : ControlView(upDown, new QWidget(parent), driver),
      model_(upDown),
      up_(new QToolButton(Widget())),
      down_(new QToolButton(Widget()))
{
    for (auto [button, up] : {std::pair{up_, true}, std::pair{down_, false}}) {
        button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(Widget()->objectName() + (up ? "Up" : "Down"));
        QObject::connect(button, &QToolButton::clicked, [this, up = up] { Step(up); });
    }
    Widget()->setFocusPolicy(Qt::TabFocus);
    Widget()->installEventFilter(this);
}

void UpDownView::WatchArrowKeys(QWidget* associate) { associate->installEventFilter(this); }

bool UpDownView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Widget() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        ShowFocus(event->type() == QEvent::FocusIn);
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
        return false;
    Step(key->key() == Qt::Key_Up);
    return true;
}

void UpDownView::Step(bool up)
{
    driver_.Run([&] { model_.ClickArrow(up); });
}

void UpDownView::RenderOwn()
{
    const int half = model_.Height / 2;
    const QRect upRect(0, 0, model_.Width, half);
    const QRect downRect(0, half, model_.Width, model_.Height - half);
    if (up_->geometry() != upRect)
        up_->setGeometry(upRect);
    if (down_->geometry() != downRect)
        down_->setGeometry(downRect);
    NameArrows();
}

void UpDownView::NameArrows()
{
    // A screen reader's pointer reaches the arrows too: each says what it does to which field.
    const QString field = model_.Associate ? ToQt(AccessibleNameOf(*model_.Associate)) : QString();
    for (auto [button, verb] : {std::pair{up_, "Увеличить"}, std::pair{down_, "Уменьшить"}}) {
        const QString name = field.isEmpty() ? QString(verb) : verb + QString(": ") + field;
        if (button->accessibleName() != name)
            button->setAccessibleName(name);
    }
}

void UpDownView::ShowFocus(bool focused)
{
    // The spinner draws nothing of its own; its arrows take the highlight colour instead.
    for (QToolButton* button : {up_, down_}) {
        QPalette palette = button->palette();
        const QPalette standard;
        palette.setColor(QPalette::Button, focused ? standard.color(QPalette::Highlight)
                                                   : standard.color(QPalette::Button));
        palette.setColor(QPalette::ButtonText, focused ? standard.color(QPalette::HighlightedText)
                                                       : standard.color(QPalette::ButtonText));
        button->setPalette(palette);
    }
}
