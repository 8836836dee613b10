#pragma once
// The forms the report tool writes a report in: the report file as it is, its table for
// spreadsheets, the printed pages as PDF, or the deal as JSON (made from the record
// itself, see record_json.h, not from the report).
#include "platform/cp1251_text.h"

#include <memory>
#include <optional>
#include <string>

class PdfPainterProcess;

enum class ReportFormat { Text, Csv, Pdf, Json };

// "txt", "csv", "pdf" or "json"; nullopt for any other name.
std::optional<ReportFormat> ReportFormatNamed(const std::string& name);

class ReportConverter {
public:
    explicit ReportConverter(ReportFormat format);

    // The file's extension with its dot: ".txt", ".csv", ".pdf", ".json".
    std::string Extension() const;
    // The report file's bytes in this format (as they are for txt and json). Throws
    // std::runtime_error when the report cannot be put in it (a table that does not read, a PDF
    // this build or its painting program cannot paint).
    std::string Convert(Cp1251Text report) const;

private:
    ReportFormat format_;
    std::shared_ptr<PdfPainterProcess> painter_;  // for PDF: the painting program, once started
};
