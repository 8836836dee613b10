#pragma once
#include "form/t_form1.h"
#include "platform/atomic_file.h"
#include "platform/cp1251_text.h"
#include "terms/deal_terms.h"

#include <string>

inline constexpr const char* ReportFileName = "Trenvik.txt";

// The report file (Windows-1251, CR LF), every write checked. The calculate command hands
// it the whole composed report in one write. The bytes go to a temporary file beside the
// report that replaces it only at a successful Close, so the path holds the whole new
// report or what it held before, never a part: not when a write fails, not when the object
// goes away on an exception, not when the program is killed. Only in a folder that takes no
// new file, over a previous report that could not be deleted and that the user chose to
// write over, is the report written in place; a failure there deletes the part written.
class ReportFile {
public:
    explicit ReportFile(std::string path) : path_(std::move(path)), file_(path_) {}
    ~ReportFile() { Discard(); }
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    bool Create();
    // A character the code page cannot hold is left out.
    bool WriteLine(const std::string& utf8Line);
    // Bytes as they are, with their line ends.
    bool WriteBytes(Cp1251View bytes);
    bool Close();
    // Closes and deletes an unfinished file; failures are ignored. A file this object did
    // not write is never deleted.
    void Discard();
    // The system's error number of the last failure, 0 when none is known.
    int Error() const { return error_; }

private:
    bool CreateInPlace();

    std::string path_;
    AtomicFile file_;
    int inPlaceFd_ = -1;
    bool pathHoldsPart_ = false;  // what this object put at the path is no finished report
    int error_ = 0;
};

std::string ReportPath(const CalcState& calc);

// The report's input/output error box: the cause's line (FileErrorCause), when there is
// one, follows its first line.
std::string ReportIoErrorText(const std::string& cause);

// Removes the previous report. When it cannot be removed the user decides whether to
// write over it; false means stop.
bool PrepareReportFile(TForm1& form);

// Creates the report file, writes the report of the schedule calculated from `terms` and
// closes it. On any failure the unfinished file is deleted, the input/output error is
// shown, and the result is false.
bool WriteReportFile(TForm1& form, const DealTerms& terms, const CalculatedSchedule& schedule);
// The same for the deal the window holds now and its LastSchedule, which it needs.
bool WriteReportFile(TForm1& form);

// Shows the report in the program's own viewer (the desktop's, for a host without one).
void OpenReport(TForm1& form);

// The viewer could not show the report: the beep and the box.
void ShowViewerFailed(Host& host);

extern const char* const CannotDeleteReportMessageHead;
extern const char* const CannotDeleteReportMessageTail;
extern const char* const ReportIoErrorMessage;
extern const char* const ViewerFailedMessage;
