#include "pdf_painter/pdf_service.h"

#include "platform/cp1251_text.h"
#include "platform/framed_messages.h"
#include "print/painting_session.h"
#include "print/report_pdf.h"
#include "report/report_lines.h"

void ServePdfRequests(int socket)
{
    const PaintingSession session;
    while (std::optional<std::string> report = ReceiveMessage(socket)) {
        const std::string pdf = DocumentPdf(
            ReportPrintDocument(ReportLines(Cp1251Text::FromCodePageBytes(std::move(*report)))));
        if (!SendMessage(socket, pdf))
            return;
    }
}
