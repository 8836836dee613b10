#pragma once
// What every window model shares: title, client size, visibility, background pointer and
// mouse move, and the list of its controls that a view renders.
#include "platform/controls.h"

#include <string>
#include <vector>

class TCustomForm {
public:
    explicit TCustomForm(std::string name) : Name(std::move(name)) {}
    virtual ~TCustomForm() = default;
    TCustomForm(const TCustomForm&) = delete;
    TCustomForm& operator=(const TCustomForm&) = delete;

    std::string Name;
    std::string Caption;
    int ClientWidth = 0, ClientHeight = 0;
    bool Visible = false;
    TCursor Cursor = TCursor::Default;
    TNotifyEvent OnMouseMove;  // over the window's own background
    // The Enter and Escape keys anywhere in the window, as a dialog's default and cancel
    // buttons answer them; unbound, the keys do nothing here.
    TNotifyEvent OnDefaultKey;
    TNotifyEvent OnCancelKey;

    void MouseMove()
    {
        if (OnMouseMove)
            OnMouseMove();
    }
    void DefaultKey()
    {
        if (OnDefaultKey)
            OnDefaultKey();
    }
    void CancelKey()
    {
        if (OnCancelKey)
            OnCancelKey();
    }
    // Hides the window; a modal showing ends, and closing the main window ends the program.
    void Close() { Visible = false; }

    // Every control in creation order; a control placed on a panel follows that panel.
    virtual std::vector<TControl*> Controls() = 0;
    // The panel a control is placed on, or nullptr for the window itself.
    virtual TControl* ParentOf(const TControl&) { return nullptr; }
    virtual std::vector<TTimer*> Timers() { return {}; }

    TControl* FindControl(const std::string& name)
    {
        for (TControl* c : Controls())
            if (c->Name == name)
                return c;
        return nullptr;
    }
};
