#include "cli/report_format.h"

#include "cli/pdf_painter_process.h"
#include "report/report_csv.h"
#include "report/report_lines.h"

#include <stdexcept>

std::optional<ReportFormat> ReportFormatNamed(const std::string& name)
{
    if (name == "txt")
        return ReportFormat::Text;
    if (name == "csv")
        return ReportFormat::Csv;
    if (name == "pdf")
        return ReportFormat::Pdf;
    if (name == "json")
        return ReportFormat::Json;
    return std::nullopt;
}

ReportConverter::ReportConverter(ReportFormat format) : format_(format)
{
    if (format == ReportFormat::Pdf)
        painter_ = std::make_shared<PdfPainterProcess>(PdfPainterPath());
}

std::string ReportConverter::Extension() const
{
    switch (format_) {
    case ReportFormat::Csv:
        return ".csv";
    case ReportFormat::Pdf:
        return ".pdf";
    case ReportFormat::Json:
        return ".json";
    case ReportFormat::Text:
        break;
    }
    return ".txt";
}

std::string ReportConverter::Convert(Cp1251Text report) const
{
    switch (format_) {
    case ReportFormat::Csv:
        return ReportCsv(ReportTableRows(ReportLines(report)));
    case ReportFormat::Pdf: {
#ifdef ZORVENKA_PDF
        return painter_->Paint(report);
#else
        throw std::runtime_error("this build writes no PDF (it was built without Qt)");
#endif
    }
    case ReportFormat::Json:
    case ReportFormat::Text:
        break;
    }
    return std::move(report).Bytes();
}
