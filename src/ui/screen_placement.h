#pragma once
// Where a window of a fixed design goes on a screen: centred, and never outside the area
// the desktop leaves free (panels, docks). Where that area is smaller than the window, the
// window takes what there is and its content scrolls.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

struct WindowPlace {
    QSize Client;          // the window's inside, without its frame
    QPoint FrameTopLeft;   // where the frame's outer corner goes
    bool Scrolls = false;  // the client is smaller than the content
};

// content: the designed client size; frame: what the window manager adds around it;
// scrollBar: the room a scroll bar takes when it appears.
WindowPlace PlaceOnScreen(QSize content, QMargins frame, QRect available, int scrollBar);
