#include "cli/record_report.h"

#include "app/form_settle.h"
#include "app/main_form.h"
#include "cli/console_host.h"
#include "platform/convert_error.h"
#include "records/record_load.h"
#include "schedule/calculate_command.h"
#include "schedule/report_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// A private program folder for one report, removed when done.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "zorvenka-report-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

std::optional<std::string> ReadWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

bool LoadRecordForReport(TForm1& form, const std::string& recordPath,
                         const RecordReportOptions& options, std::ostream& messages)
{
    form.Calc.FirstTickDone = 1;  // the window is long past its first tick when a record opens
    const fs::path record(recordPath);
    if (!LoadRecordFile(form, {recordPath, record.filename().string()}))
        return false;
    try {
        if (!options.AsIs)
            SettleForm(form);
        FillUnstoredValues(form);
    } catch (const EConvertError& e) {
        messages << e.what() << '\n';
        return false;
    }
    return true;
}

std::optional<std::string> ReportOfRecord(const std::string& recordPath,
                                          const RecordReportOptions& options,
                                          std::ostream& messages)
{
    ScratchFolder folder;
    ConsoleHost host(messages, options.Today);
    host.SetProgramFile((folder.Path() / "zorvenka").string());
    auto form = CreateMainForm(host);
    if (!LoadRecordForReport(*form, recordPath, options, messages))
        return std::nullopt;
    SpeedButton6Click(*form);
    return ReadWhole(folder.Path() / ReportFileName);
}
