#pragma once
// Runs what the user does (and every timer tick) on the models, one action at a time as
// the window library did, then renders every window. An exception that escapes a handler
// stops at this top: the user sees one error box and the program keeps working.
#include "platform/host.h"

#include <functional>
#include <map>

class ModelDriver {
public:
    explicit ModelDriver(Host& host) : host_(host) {}
    ModelDriver(const ModelDriver&) = delete;
    ModelDriver& operator=(const ModelDriver&) = delete;

    void Run(const std::function<void()>& action);
    // The host's clock, to stamp the user's typing.
    TMilliseconds Now() { return host_.Now(); }
    void RenderAll();
    // A window's render, run after every action until the window removes it.
    int AddRenderer(std::function<void()> render);
    void RemoveRenderer(int id);

    // Around the error box: the main window holds its tick while the box is open and lets
    // the form work again afterwards.
    std::function<void()> OnErrorBoxOpening;
    std::function<void()> OnErrorBoxClosed;

private:
    void ReportError(const std::string& message);

    Host& host_;
    std::map<int, std::function<void()>> renderers_;
    int nextRendererId_ = 0;
};
