#pragma once
// Painting text needs Qt's GUI application (its fonts). A program without a window holds
// one of these while it paints; it makes an offscreen application only when none exists.
#include <memory>

class QGuiApplication;

class PaintingSession {
public:
    PaintingSession();
    ~PaintingSession();
    PaintingSession(const PaintingSession&) = delete;
    PaintingSession& operator=(const PaintingSession&) = delete;

private:
    std::unique_ptr<QGuiApplication> app_;
};
