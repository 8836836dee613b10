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

int ModelDriver::AddRenderer(std::function<void()> render)
{
    renderers_.emplace(nextRendererId_, std::move(render));
    return nextRendererId_++;
}

void ModelDriver::RemoveRenderer(int id) { renderers_.erase(id); }

void ModelDriver::RenderAll()
{
    // A render may close a window that removes its renderer meanwhile.
    const auto renderers = renderers_;
    for (const auto& [id, render] : renderers)
        if (renderers_.count(id))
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
