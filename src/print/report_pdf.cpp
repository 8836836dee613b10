#include "print/report_pdf.h"

#include "print/report_painter.h"

#include <QBuffer>
#include <QPdfWriter>

std::string DocumentPdf(const PrintDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromStdString(document.Title));
        writer.setCreator("Zorvenka");
        UseReportPageLayout(writer);
        if (!PaintDocument(writer, document))
            return {};
    }
    return buffer.data().toStdString();
}
