#pragma once
#include "print/print_document.h"

#include <QFont>

class QPagedPaintDevice;

// A4 portrait with 15 mm margins: what the window's print and every PDF start from.
void UseReportPageLayout(QPagedPaintDevice& device);

// The font of printed and shown reports: fixed pitch, with Cyrillic, so the columns of
// the table line up.
QFont ReportFont(qreal pointSize);

// Paints the whole document on the device, page by page, with "Страница N из M" at the
// foot of each. False when the device cannot be painted on.
bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& document);
