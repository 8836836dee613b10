#include "print/print_document.h"

PrintDocument ReportPrintDocument(const std::vector<std::string>& lines)
{
    PrintDocument document;
    document.Heading = ReportPageHeading(lines);
    document.Lines = lines;
    document.Title = document.Heading.Left;
    return document;
}
