#include "cli/pdf_painter_process.h"

#include "platform/framed_messages.h"
#include "platform/host.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::string PdfPainterPath()
{
    const std::string tool = RunningProgramFile();
    if (tool.empty())
        return {};
    return tool.substr(0, tool.rfind('/') + 1) + "zorvenka-report-pdf";
}

PdfPainterProcess::PdfPainterProcess(std::string program) : program_(std::move(program)) {}

PdfPainterProcess::~PdfPainterProcess() { Stop(); }

std::string PdfPainterProcess::Paint(const Cp1251Text& report)
{
    const std::lock_guard lock(mutex_);
    if (socket_ < 0)
        Start();
    std::optional<std::string> pdf;
    if (SendMessage(socket_, report.Bytes()))
        pdf = ReceiveMessage(socket_);
    if (!pdf) {
        Stop();
        throw std::runtime_error("the PDF painter " + program_ + " stopped");
    }
    if (pdf->empty())
        throw std::runtime_error("the PDF could not be painted");
    return std::move(*pdf);
}

void PdfPainterProcess::Start()
{
    if (program_.empty())
        throw std::runtime_error("the PDF painter cannot be found: the tool's own file is unknown");
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error(std::string("cannot start the PDF painter: ") +
                                 std::strerror(errno));
    // The painter reads and answers on its standard input; whatever it prints goes to the
    // tool's error stream, never into a report on standard output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    char* argv[] = {program_.data(), nullptr};
    const int failed = ::posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (failed != 0) {
        ::close(ends[0]);
        pid_ = -1;
        throw std::runtime_error("cannot start the PDF painter " + program_ + ": " +
                                 std::strerror(failed));
    }
    socket_ = ends[0];
}

void PdfPainterProcess::Stop()
{
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
    if (pid_ > 0)
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
    pid_ = -1;
}
