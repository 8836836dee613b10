#pragma once
#include "form/t_form1.h"

#include <string>

inline constexpr const char* ReportFileName = "Trenvik.txt";

// The report file: created anew, written line by line (Windows-1251, CR LF) with every
// write checked. One that is not finished with a successful Close is closed and deleted,
// also when the object goes away on an exception: a half report is never left behind.
class ReportFile {
public:
    explicit ReportFile(std::string path) : path_(std::move(path)) {}
    ~ReportFile() { Discard(); }
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool Create();
    // A character the code page cannot hold is left out.
    bool WriteLine(const std::string& utf8Line);
    // Bytes as they are, already in the code page with their line ends.
    bool WriteBytes(const std::string& bytes);
    bool Close();
    // Closes and deletes an unfinished file; failures are ignored. A file this object did
    // not create is never deleted.
    void Discard();

private:
    std::string path_;
    int fd_ = -1;
    bool unfinished_ = false;
};

std::string ReportPath(const CalcState& calc);

// Removes the previous report. When it cannot be removed the user decides whether to
// write over it; false means stop.
bool PrepareReportFile(TForm1& form);

// Creates the report file, writes the report and closes it. On any failure the
// unfinished file is deleted, the input/output error is shown, and the result is false.
bool WriteReportFile(TForm1& form);

// Hands the report to the desktop's viewer for text files, without waiting for it.
void OpenReport(TForm1& form);

extern const char* const CannotDeleteReportMessageHead;
extern const char* const CannotDeleteReportMessageTail;
extern const char* const ReportIoErrorMessage;
extern const char* const ViewerFailedMessage;
