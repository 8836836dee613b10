#include "platform/host.h"

#include "platform/data_folders.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

std::string RunningProgramFile()
{
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::string Host::DataHome()
{
    const char* home = std::getenv("HOME");
    if (!home) {
        const passwd* user = ::getpwuid(::geteuid());
        home = user ? user->pw_dir : nullptr;
    }
    return UserDataHome(std::getenv("XDG_DATA_HOME"), home);
}

DataFolders Host::DataFoldersOf(const std::string& programDir)
{
    return ChooseDataFolders(programDir, KeepsFilesBesideProgram(programDir), DataHome());
}

TDateTime SystemToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TMilliseconds Host::Now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

MsgResult DefaultButton(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::NoOk:
    case MsgButtons::YesNoDefaultNo:
        return MsgResult::No;
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        break;
    }
    return MsgResult::Ok;
}
