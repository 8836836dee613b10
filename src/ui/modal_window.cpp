#include "ui/modal_window.h"

#include "ui/qt_text.h"

#include <QCloseEvent>

namespace {

Qt::WindowFlags FlagsOf(ModalWindow::Frame frame)
{
    if (frame == ModalWindow::Frame::Borderless)
        return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

} // namespace

ModalWindow::ModalWindow(TCustomForm& form, Frame frame, QWidget* owner, ModelDriver& driver)
    : QDialog(owner, FlagsOf(frame)), form_(form), frame_(frame), driver_(driver)
{
    setObjectName(ToQt(form.Name));
    setModal(true);
    setFixedSize(form.ClientWidth, form.ClientHeight);
    view_ = new FormView(form, *this, driver);
    renderer_ = driver.AddRenderer([this] { Render(); });
}

ModalWindow::~ModalWindow() { driver_.RemoveRenderer(renderer_); }

void ModalWindow::ShowModal()
{
    form_.Visible = true;
    driver_.RenderAll();
    exec();
    form_.Visible = false;
}

void ModalWindow::Render()
{
    view_->Render();
    if (!form_.Visible && isVisible())
        done(QDialog::Rejected);
}

void ModalWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* first = view_->FirstTabStop())
        first->setFocus(Qt::OtherFocusReason);
}

void ModalWindow::reject()
{
    // Escape: the about box closes as its way back does; the exit box has no keyboard answer.
    if (frame_ == Frame::Dialog)
        driver_.Run([this] { form_.Close(); });
}

void ModalWindow::closeEvent(QCloseEvent* event)
{
    if (form_.Visible && frame_ == Frame::Borderless) {
        event->ignore();
        return;
    }
    form_.Visible = false;
    QDialog::closeEvent(event);
}
