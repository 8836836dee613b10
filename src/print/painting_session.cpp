#include "print/painting_session.h"

#include <QGuiApplication>

PaintingSession::PaintingSession()
{
    if (QCoreApplication::instance())
        return;
    // No display is needed to paint a PDF; the offscreen platform has the fonts.
    static int argc = 3;
    static char name[] = "zorvenka";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {name, platformOption, platform, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
}

PaintingSession::~PaintingSession() = default;
