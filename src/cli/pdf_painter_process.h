#pragma once
// The tool paints no PDF itself, so that its other formats load no GUI library: the
// painting program beside it (zorvenka-report-pdf) does, started at the first PDF and kept
// for the rest of the run.
#include "platform/cp1251_text.h"

#include <mutex>
#include <string>
#include <sys/types.h>

// The painting program beside the running tool; empty when the tool's own file is unknown.
std::string PdfPainterPath();

class PdfPainterProcess {
public:
    // `program`: the painting program to start when the first PDF is asked for.
    explicit PdfPainterProcess(std::string program);
    ~PdfPainterProcess();
    PdfPainterProcess(const PdfPainterProcess&) = delete;
    PdfPainterProcess& operator=(const PdfPainterProcess&) = delete;

    // The report's PDF. Throws std::runtime_error when the program cannot be started, when
    // it stops (the next report starts it afresh) or when it could not paint the report.
    std::string Paint(const Cp1251Text& report);

private:
    void Start();
    void Stop();

    std::string program_;
    std::mutex mutex_;
    int socket_ = -1;
    pid_t pid_ = -1;
};
