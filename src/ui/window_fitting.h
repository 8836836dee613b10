#pragma once
// Every window of the program opens inside the free area of its screen (panels and docks
// left out), at any scale: a window larger than that area shrinks to it, one that sticks
// out moves in. Windows whose content cannot shrink scroll it (the report window, the
// boxes with long texts); the main window places itself (screen_placement.h).
#include <QMargins>
#include <QRect>

class QWidget;

// Fits a shown top-level window into `available`, its frame included.
void FitWindowInto(QWidget& window, const QRect& available);
// The same for the free area of the screen the window is on.
void FitWindowOnScreen(QWidget& window);
// Fits each window of the application as it is shown (installed once, on the application).
void FitEveryWindowOnScreen();

class QScrollArea;
// `content` in a scroll area that shows it whole where there is room and scrolls it where
// the window is smaller than the content allows.
QScrollArea* ScrollingWhereSmall(QWidget* content);

// The window manager's frame around a window: the real one once the window is framed,
// else a usual title bar and border.
QMargins WindowFrame(const QWidget& window);
