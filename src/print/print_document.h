#pragma once
// What is printed: a heading on every page, the text lines in a fixed-pitch font fitted to
// the page width, then any extra pages that other panels of the report window paint.
#include "report/page_layout.h"

#include <QRectF>
#include <functional>
#include <string>
#include <vector>

class QPainter;

struct PrintDocument {
    PageHeading Heading;
    std::vector<std::string> Lines;
    // Indexes of lines that begin a new page.
    std::vector<size_t> PageStarts;
    // Each paints one page after the text, inside `body` (the page below its heading).
    std::vector<std::function<void(QPainter& painter, const QRectF& body)>> ExtraPages;
    std::string Title;  // the PDF's title
};

// One report's document: its own heading on every page, titled after the borrower.
PrintDocument ReportPrintDocument(const std::vector<std::string>& lines);
