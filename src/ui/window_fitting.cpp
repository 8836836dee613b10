#include "ui/window_fitting.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// What the window managers of the desktops we run on usually add, at 100 %.
const QMargins UsualFrame(4, 30, 4, 4);

QRect AvailableFor(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen && window.parentWidget())
        screen = window.parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool IsFittedKind(const QWidget& widget)
{
    if (!widget.isWindow())
        return false;
    const Qt::WindowType type = widget.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

// The main window places itself and scrolls its own surface.
bool PlacesItself(const QWidget& widget) { return widget.objectName() == "Form1Window"; }

class WindowFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!IsFittedKind(*window) || PlacesItself(*window))
            return false;
        FitWindowOnScreen(*window);
        // Once the window manager has framed it, the real frame may be larger.
        QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
            if (guarded && guarded->isVisible())
                FitWindowOnScreen(*guarded);
        });
        return false;
    }
};

}  // namespace

QMargins WindowFrame(const QWidget& window)
{
    if (window.isVisible() && window.frameGeometry() != window.geometry())
        return {window.geometry().left() - window.frameGeometry().left(),
                window.geometry().top() - window.frameGeometry().top(),
                window.frameGeometry().right() - window.geometry().right(),
                window.frameGeometry().bottom() - window.geometry().bottom()};
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    return UsualFrame;
}

void FitWindowInto(QWidget& window, const QRect& available)
{
    if (available.isEmpty())
        return;
    const QMargins frame = WindowFrame(window);
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    const QSize size = window.size();
    if (size.width() > room.width() || size.height() > room.height()) {
        // A fixed or minimum size larger than the room gives way: the content scrolls.
        window.setMinimumSize(window.minimumSize().boundedTo(room));
        window.resize(size.boundedTo(room));
    }
    const QRect outer(window.pos(), window.size().grownBy(frame));
    const int left = std::clamp(outer.left(), available.left(),
                                std::max(available.left(), available.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), available.top(),
                               std::max(available.top(), available.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top())
        window.move(left, top);
}

namespace {

// Asks for the room its content needs at least, so that a window sized to its hint shows
// the content whole where the screen allows; smaller, it scrolls.
class ContentScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        return widget() ? widget()->minimumSizeHint() : QScrollArea::sizeHint();
    }
};

}  // namespace

QScrollArea* ScrollingWhereSmall(QWidget* content)
{
    auto* scroll = new ContentScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    return scroll;
}

void FitWindowOnScreen(QWidget& window) { FitWindowInto(window, AvailableFor(window)); }

void FitEveryWindowOnScreen()
{
    static auto* fitter = new WindowFitter(qApp);
    qApp->installEventFilter(fitter);
}
