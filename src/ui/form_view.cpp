#include "ui/form_view.h"

#include "ui/qt_style.h"
#include "ui/qt_text.h"
#include "ui/up_down_view.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

FormView::FormView(TCustomForm& form, QWidget& surface, ModelDriver& driver)
    : QObject(&surface),
      form_(form),
      surface_(surface),
      driver_(driver)
{
    BuildControls();
    LinkSpinners();
    LinkBuddies();
    ApplyTabOrder();
    BuildTimers();
    Watch(&surface_);
    for (QWidget* child : surface_.findChildren<QWidget*>())
        Watch(child);
    Render();
}

FormView::~FormView()
{
    // The widgets go before their views, so that a widget's last events (a focus leaving
    // it) still find the view; children before the panels they sit on.
    for (auto view = views_.rbegin(); view != views_.rend(); ++view)
        delete (*view)->Widget();
}

void FormView::BuildControls()
{
    for (TControl* control : form_.Controls()) {
        const TControl* panel = form_.ParentOf(*control);
        QWidget* parent = panel ? ViewOf(*panel)->Widget() : &surface_;
        views_.push_back(MakeControlView(*control, parent, driver_));
        viewOf_[control] = views_.back().get();
        controlOf_[views_.back()->Widget()] = control;
        if (auto* button = dynamic_cast<TSpeedButton*>(control);
            button && !button->ShortCut.empty())
            commandKeys_.emplace_back(ToQt(button->ShortCut), QKeySequence::PortableText);
    }
}

void FormView::LinkSpinners()
{
    for (auto& view : views_) {
        auto* spinner = dynamic_cast<UpDownView*>(view.get());
        if (!spinner)
            continue;
        const TEdit* associate = static_cast<TUpDown&>(spinner->Control()).Associate;
        if (ControlView* edit = associate ? ViewOf(*associate) : nullptr)
            spinner->WatchArrowKeys(edit->Widget());
    }
}

void FormView::LinkBuddies()
{
    for (auto& view : views_) {
        const auto* label = dynamic_cast<const TLabel*>(&view->Control());
        ControlView* field = label && label->FocusControl ? ViewOf(*label->FocusControl) : nullptr;
        if (field)
            static_cast<QLabel*>(view->Widget())->setBuddy(field->Widget());
    }
}

void FormView::ApplyTabOrder()
{
    std::vector<std::pair<int, QWidget*>> stops;
    for (auto& view : views_) {
        QWidget* widget = view->Widget();
        if (view->Control().TabOrder >= 0)
            stops.emplace_back(view->Control().TabOrder, widget);
        else if (widget->focusPolicy() & Qt::TabFocus)
            widget->setFocusPolicy(Qt::ClickFocus);
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    if (!stops.empty())
        firstTabStop_ = stops.front().second;
}

void FormView::BuildTimers()
{
    for (TTimer* timer : form_.Timers()) {
        auto* qtimer = new QTimer(this);
        qtimer->setObjectName(ToQt(timer->Name));
        QObject::connect(qtimer, &QTimer::timeout,
                         [this, timer] { driver_.Run([timer] { timer->Tick(); }); });
        timers_.emplace_back(timer, qtimer);
    }
}

ControlView* FormView::ViewOf(const TControl& control)
{
    const auto found = viewOf_.find(&control);
    return found == viewOf_.end() ? nullptr : found->second;
}

void FormView::Render()
{
    QWidget* window = surface_.window();
    const QString caption = ToQt(form_.Caption);
    if (window->windowTitle() != caption)
        window->setWindowTitle(caption);
    if (cursor_ != form_.Cursor) {
        cursor_ = form_.Cursor;
        surface_.setCursor(ToCursorShape(form_.Cursor, Qt::ArrowCursor));
    }
    for (auto& view : views_)
        view->Render();
    for (auto& [timer, qtimer] : timers_) {
        if (qtimer->interval() != timer->Interval)
            qtimer->setInterval(timer->Interval);
        const bool running = timer->Enabled && timer->Interval > 0;
        if (qtimer->isActive() != running)
            running ? qtimer->start() : qtimer->stop();
    }
}

void FormView::Watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

bool FormView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildPolished) {
        // Widgets made later (a grid's cell editor) report the pointer too.
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            Watch(static_cast<QWidget*>(child));
    } else if (event->type() == QEvent::ShortcutOverride) {
        // Ignored here, the key goes on to the button's shortcut instead of the field.
        if (IsCommandKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        return MoveOnWithEnter(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
    } else if (event->type() == QEvent::MouseMove) {
        // Parents see a move that their child ignored; only the widget under the
        // pointer's deepest spot counts.
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            MouseMovedOver(widget);
    }
    return false;
}

TControl* FormView::ControlAt(QWidget* widget)
{
    for (QWidget* w = widget; w && w != &surface_; w = w->parentWidget()) {
        const auto found = controlOf_.find(w);
        if (found != controlOf_.end())
            return found->second;
    }
    return nullptr;
}

void FormView::MouseMovedOver(QWidget* widget)
{
    if (TControl* control = ControlAt(widget)) {
        if (control->OnMouseMove)
            driver_.Run([control] { control->MouseMove(); });
        return;
    }
    if (form_.OnMouseMove)
        driver_.Run([this] { form_.MouseMove(); });
}

bool FormView::IsCommandKey(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    return std::find(commandKeys_.begin(), commandKeys_.end(), pressed) != commandKeys_.end();
}

bool FormView::MoveOnWithEnter(QWidget* widget, const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    TControl* control = ControlAt(widget);
    // The grid keeps Enter for its cell editor.
    const bool field = dynamic_cast<TEdit*>(control) || dynamic_cast<TDateTimePicker*>(control) ||
                       dynamic_cast<TCheckBox*>(control) || dynamic_cast<TUpDown*>(control);
    if (!field)
        return false;
    // The window moves on from the focused field; a date picker sent Tab itself would
    // step through its day, month and year first.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(surface_.window(), &tab);
    return true;
}
