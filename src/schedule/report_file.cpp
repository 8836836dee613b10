#include "schedule/report_file.h"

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

void ShowReportIoError(TForm1& form)
{
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, ReportIoErrorMessage);
}

} // namespace

bool ReportFile::Create()
{
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    unfinished_ = fd_ >= 0;
    return unfinished_;
}

bool ReportFile::WriteLine(const std::string& utf8Line)
{
    std::string bytes;
    AppendCp1251(bytes, utf8Line);
    return WriteBytes(bytes + "\r\n");
}

bool ReportFile::WriteBytes(const std::string& bytes)
{
    return fd_ >= 0 && WriteAllBytes(fd_, bytes);
}

bool ReportFile::Close()
{
    if (fd_ < 0)
        return false;
    const int result = ::close(fd_);
    fd_ = -1;
    if (result != 0)
        return false;
    unfinished_ = false;
    return true;
}

void ReportFile::Discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (unfinished_)
        ::unlink(path_.c_str());
    unfinished_ = false;
}

std::string ReportPath(const CalcState& calc) { return calc.ProgramDir + ReportFileName; }

bool PrepareReportFile(TForm1& form)
{
    const std::string path = ReportPath(form.Calc);
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || ::unlink(path.c_str()) == 0)
        return true;
    const MsgResult answer = form.host.MessageBox(
        MsgKind::Error, MsgButtons::NoOk,
        CannotDeleteReportMessageHead + form.Calc.ProgramDir + CannotDeleteReportMessageTail);
    return answer == MsgResult::Ok;
}

bool WriteReportFile(TForm1& form)
{
    form.Calc.FullTablePass = 1;
    ReportFile file(ReportPath(form.Calc));
    if (file.Create() && WriteReport(form, file) && file.Close())
        return true;
    file.Discard();
    ShowReportIoError(form);
    return false;
}

void OpenReport(TForm1& form)
{
    if (form.host.OpenDocument(ReportPath(form.Calc)))
        return;
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, ViewerFailedMessage);
}
