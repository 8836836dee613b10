#pragma once
#include "print/print_document.h"

#include <string>

// The document as PDF bytes, in the page layout of the window's print. Needs a GUI
// application object (see PaintingSession); empty when painting failed.
std::string DocumentPdf(const PrintDocument& document);
