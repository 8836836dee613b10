#include "ui/model_driver.h"

#include <exception>

void ModelDriver::Run(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        ReportError(error.what());
    }
    RenderAll();
}

void ModelDriver::RenderAll()
{
    for (const auto& render : renderers_)
        render();
}

void ModelDriver::ReportError(const std::string& message)
{
    if (OnErrorBoxOpening)
        OnErrorBoxOpening();
    RenderAll();
    try {
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok, message);
    } catch (const std::exception&) {
        // A box that cannot be shown must not take the program down with it.
    }
    if (OnErrorBoxClosed)
        OnErrorBoxClosed();
}
