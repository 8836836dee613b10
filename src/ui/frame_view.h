#pragma once
#include "ui/control_view.h"

// A bevel or a panel: a raised (or sunken) frame that other controls may sit on.
class FrameView : public ControlView {
public:
    FrameView(TControl& frame, bool raised, QWidget* parent, ModelDriver& driver);
};
