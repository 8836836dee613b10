#pragma once
// The design's fonts, colours and mouse pointers as Qt has them.
#include "platform/controls.h"

#include <QColor>
#include <QCursor>
#include <QFont>

// Times New Roman is shown as Liberation Serif, Tahoma and MS Sans Serif as DejaVu Sans
// narrowed to Tahoma's width.
QFont ToQFont(const TFontSpec& design);
// A colour name of the design (web names and a few system colours); invalid when empty.
QColor ToQColor(const std::string& name);
Qt::CursorShape ToCursorShape(TCursor cursor, Qt::CursorShape defaultShape);
