#include "ui/main_window.h"

#include "ui/string_grid_view.h"

#include "ui/screen_placement.h"
#include "ui/window_accessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {

// Only the amount column of the manual schedule takes typing.
constexpr int GridAmountColumn = 2;

}  // namespace

MainWindow::MainWindow(TForm1& form, ModelDriver& driver)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint),
      form_(form),
      driver_(driver)
{
    SpeakPlainWindowsAsWindows();
    setObjectName("Form1Window");
    surface_ = new QWidget;
    surface_->setObjectName("Form1");
    surface_->setFixedSize(form.ClientWidth, form.ClientHeight);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidget(surface_);
    setFixedSize(surface_->size());
    view_ = new FormView(form, *surface_, driver);
    // On a screen too small for the window the field that takes the focus scrolls into sight.
    focusWatch_ =
        QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && surface_->isAncestorOf(now))
                scroll_->ensureWidgetVisible(now);
        });
    if (auto* grid = dynamic_cast<StringGridView*>(view_->ViewOf(form.StringGrid1)))
        grid->SetEditableColumns({GridAmountColumn});
    // A handler that failed halfway may have left the tick switched off; the tick waits
    // while the error box is open so that it cannot pile up boxes, then the form works.
    driver.OnErrorBoxOpening = [&form] { form.Calc.EventsEnabled = 0; };
    driver.OnErrorBoxClosed = [&form] { form.Calc.EventsEnabled = 1; };
    renderer_ = driver.AddRenderer([this] { Render(); });
    // A session that ends with the user at hand asks too; No keeps the session going.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                     [this](QSessionManager& session) {
                         if (!session.allowsInteraction())
                             return;
                         AskToExit();
                         if (form_.Visible)
                             session.cancel();
                         session.release();
                     });
}

MainWindow::~MainWindow()
{
    // The widgets going away move the focus; the surface is no longer there to ask.
    QObject::disconnect(focusWatch_);
    driver_.RemoveRenderer(renderer_);
}

void MainWindow::Render()
{
    view_->Render();
    if (!form_.Visible && isVisible())
        close();
}

void MainWindow::ShowCentred()
{
    form_.Visible = true;
    FitToScreen();
    show();
    if (QWidget* first = view_->FirstTabStop())
        first->setFocus(Qt::OtherFocusReason);
    // The window manager's real frame is known once the window is up, and the window may
    // later move to a screen of another size or scale.
    QTimer::singleShot(0, this, [this] { FitToScreen(); });
    if (QWindow* handle = windowHandle())
        QObject::connect(handle, &QWindow::screenChanged, this, [this] { FitToScreen(); });
}

QMargins MainWindow::FrameMargins() const
{
    if (isVisible() && frameGeometry() != geometry())
        return {geometry().left() - frameGeometry().left(),
                geometry().top() - frameGeometry().top(),
                frameGeometry().right() - geometry().right(),
                frameGeometry().bottom() - geometry().bottom()};
    // Until the window manager has framed the window: the frame of its design.
    const int side = (form_.Width - form_.ClientWidth) / 2;
    return {side, form_.Height - form_.ClientHeight - side, side, side};
}

void MainWindow::FitToScreen()
{
    if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
        FitInto(shown->availableGeometry());
}

void MainWindow::FitInto(const QRect& available)
{
    const WindowPlace place = PlaceOnScreen(surface_->size(), FrameMargins(), available,
                                            style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    setFixedSize(place.Client);
    move(place.FrameTopLeft);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    scroll_->setGeometry(rect());
}

void MainWindow::AskToExit()
{
    if (!form_.Visible || asking_)
        return;
    asking_ = true;
    driver_.Run([this] { form_.SpeedButton5.Click(); });
    asking_ = false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Whoever asks to close (the title bar, Alt+F4, the session ending) gets the exit
    // question first; the window goes only once the model has closed it.
    AskToExit();
    if (form_.Visible)
        event->ignore();
    else
        event->accept();
}
