#include "ui/main_window.h"

#include "ui/string_grid_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>

namespace {

// Only the amount column of the manual schedule takes typing.
constexpr int GridAmountColumn = 2;

} // namespace

MainWindow::MainWindow(TForm1& form, ModelDriver& driver)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowMinimizeButtonHint),
      form_(form), driver_(driver)
{
    setObjectName("Form1");
    setFixedSize(form.ClientWidth, form.ClientHeight);
    view_ = new FormView(form, *this, driver);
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

MainWindow::~MainWindow() { driver_.RemoveRenderer(renderer_); }

void MainWindow::Render()
{
    view_->Render();
    if (!form_.Visible && isVisible())
        close();
}

void MainWindow::ShowCentred()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->availableGeometry();
        move(desktop.center() - QPoint(form_.Width / 2, form_.Height / 2));
    }
    form_.Visible = true;
    show();
    if (QWidget* first = view_->FirstTabStop())
        first->setFocus(Qt::OtherFocusReason);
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
