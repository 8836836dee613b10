#include "ui/box_windows.h"

namespace {

void CreateBoxWindow(TCustomForm& box, ModalWindow::Frame frame, MainWindow& owner,
                     ModelDriver& driver, QtHost& host)
{
    auto* window = new ModalWindow(box, frame, &owner, driver);
    host.RegisterModalWindow(box, [window] { window->ShowModal(); });
}

}  // namespace

void CreateBoxWindows(TForm1& form, MainWindow& owner, ModelDriver& driver, QtHost& host)
{
    if (form.Form10)
        CreateBoxWindow(*form.Form10, ModalWindow::Frame::Dialog, owner, driver, host);
    if (form.Form55)
        CreateBoxWindow(*form.Form55, ModalWindow::Frame::Borderless, owner, driver, host);
}
