#include "ui/modal_window.h"

#include "ui/qt_text.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace {

Qt::WindowFlags FlagsOf(ModalWindow::Frame frame)
{
    if (frame == ModalWindow::Frame::Borderless)
        return Qt::Dialog | Qt::FramelessWindowHint;
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

}  // namespace

ModalWindow::ModalWindow(TCustomForm& form, Frame frame, QWidget* owner, ModelDriver& driver)
    : QDialog(owner, FlagsOf(frame)),
      form_(form),
      frame_(frame),
      driver_(driver)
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

void ModalWindow::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain) {
        driver_.Run([this] { form_.DefaultKey(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void ModalWindow::reject()
{
    // Escape answers as the model says; the dialog itself never just disappears.
    driver_.Run([this] { form_.CancelKey(); });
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
