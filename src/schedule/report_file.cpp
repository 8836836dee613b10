#include "schedule/report_file.h"

#include "platform/file_error_cause.h"
#include "platform/file_write.h"

#include "platform/cp1251.h"
#include "schedule/report_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const CannotDeleteReportMessageHead =
    "Не могу удалить предыдущий файл: Trenvik.txt !\r\nПо адресу:";
const char* const CannotDeleteReportMessageTail =
    "\r\nЗаписать поверх?\r\n       Если появится ошибка ввода/вывода, то попробуйте\r\n"
    "запустить программу от имени администратора!\r\n";
const char* const ReportIoErrorMessage =
    " Произошла ошибка ввода/вывода!\r\n Если ошибка будет повторяться, то следует "
    "перегрузить систему!\r\n Попробуйте так же запустить программу от имени администратора!";
const char* const ViewerFailedMessage =
    "  К сожалению WordPad.exe не открывается!\r\n  Попробуйте вызвать Microsoft Word "
    "самостоятельно и открыть\r\nфайл: Trenvik.txt из текущего каталога программы.";

namespace {

void ShowReportIoError(TForm1& form, int error)
{
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         ReportIoErrorText(FileErrorCause(error, ReportPath(form.Calc))));
}

}  // namespace

std::string ReportIoErrorText(const std::string& cause)
{
    std::string text = ReportIoErrorMessage;
    if (!cause.empty())
        text.insert(text.find("\r\n") + 2, " " + cause + "\r\n");
    return text;
}

bool ReportFile::Create()
{
    Discard();
    if (file_.Open())
        return true;
    error_ = file_.Error();
    return CreateInPlace();
}

bool ReportFile::CreateInPlace()
{
    // A folder that takes no new file is worked around only over a report that is already
    // there: one that could not be deleted and that the user chose to write over.
    struct stat info {};
    if (::lstat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    inPlaceFd_ = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    pathHoldsPart_ = inPlaceFd_ >= 0;
    if (!pathHoldsPart_)
        error_ = errno;
    return pathHoldsPart_;
}

bool ReportFile::WriteLine(const std::string& utf8Line)
{
    Cp1251Text bytes;
    AppendCp1251(bytes, utf8Line + "\r\n");
    return WriteBytes(bytes);
}

bool ReportFile::WriteBytes(Cp1251View bytes)
{
    if (inPlaceFd_ >= 0) {
        if (WriteAllBytes(inPlaceFd_, bytes.Bytes()))
            return true;
        error_ = errno;
        return false;
    }
    if (file_.Write(bytes.Bytes()))
        return true;
    error_ = file_.Error();
    return false;
}

bool ReportFile::Close()
{
    if (inPlaceFd_ < 0) {
        const bool committed = file_.Commit();
        // Renamed into place but not made durable: no report either.
        pathHoldsPart_ = !committed && file_.InPlace();
        if (!committed)
            error_ = file_.Error();
        return committed;
    }
    const bool synced = ::fsync(inPlaceFd_) == 0;
    if (!synced)
        error_ = errno;
    const bool closed = ::close(inPlaceFd_) == 0;
    if (synced && !closed)
        error_ = errno;
    inPlaceFd_ = -1;
    pathHoldsPart_ = !synced || !closed;
    return !pathHoldsPart_;
}

void ReportFile::Discard()
{
    file_.Discard();
    if (inPlaceFd_ >= 0)
        ::close(inPlaceFd_);
    inPlaceFd_ = -1;
    if (pathHoldsPart_)
        ::unlink(path_.c_str());
    pathHoldsPart_ = false;
}

std::string ReportPath(const CalcState& calc) { return calc.Folders.Report + ReportFileName; }

bool PrepareReportFile(TForm1& form)
{
    const std::string path = ReportPath(form.Calc);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || ::unlink(path.c_str()) == 0)
        return true;
    const MsgResult answer = form.host.MessageBox(
        MsgKind::Error, MsgButtons::NoOk,
        CannotDeleteReportMessageHead + form.Calc.Folders.Report + CannotDeleteReportMessageTail);
    return answer == MsgResult::Ok;
}

bool WriteReportFile(TForm1& form, const DealTerms& terms, const CalculatedSchedule& schedule)
{
    PrepareDataFolder(form.Calc.Folders, form.Calc.Folders.Report);
    ReportFile file(ReportPath(form.Calc));
    if (file.Create() && file.WriteBytes(ComposeReportBytes(form, terms, schedule)) && file.Close())
        return true;
    file.Discard();
    ShowReportIoError(form, file.Error());
    return false;
}

bool WriteReportFile(TForm1& form)
{
    return WriteReportFile(form, ReadDealTerms(form, ManualAmountsReading::Skip),
                           form.Calc.LastSchedule.value());
}

void OpenReport(TForm1& form)
{
    if (!form.host.ViewReport(ReportPath(form.Calc)))
        ShowViewerFailed(form.host);
}

void ShowViewerFailed(Host& host)
{
    host.Beep();
    host.MessageBox(MsgKind::Error, MsgButtons::Ok, ViewerFailedMessage);
}
