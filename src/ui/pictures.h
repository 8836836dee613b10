#pragma once
// The program's own pictures, drawn by name at the size a control asks for.
#include <QPainter>
#include <QPixmap>
#include <map>
#include <string>

// Paints a picture into rect; enabled = false draws the picture's "not ready" look where
// it has one.
using PicturePainter = void (*)(QPainter& painter, const QRectF& rect, bool enabled);

// The picture of that name; an unknown name gives a plain framed square.
QPixmap DrawPicture(const std::string& name, QSize size, bool enabled);
// The picture size that suits a button of this size.
QSize GlyphSize(QSize buttonSize);

// The main window's pictures and those of the about and exit boxes.
const std::map<std::string, PicturePainter>& MainWindowPictures();
const std::map<std::string, PicturePainter>& BoxPictures();

// Helpers the painters share: a 32 x 32 drawing space scaled into rect.
void UseIconSpace(QPainter& painter, const QRectF& rect);
