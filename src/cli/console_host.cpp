#include "cli/console_host.h"

#include <algorithm>

MsgResult ConsoleHost::MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text)
{
    if (kind == MsgKind::Error)
        ++ErrorBoxes;
    std::string shown = text;
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    if (shown.empty() || shown.back() != '\n')
        shown += '\n';
    // One piece: the error stream is unbuffered, and a box is one line of a batch's log.
    messages_.write(shown.data(), static_cast<std::streamsize>(shown.size()));
    return DefaultButton(buttons);
}

DataFolders ConsoleHost::DataFoldersOf(const std::string& programDir)
{
    const auto known = dataFolders_.find(programDir);
    if (known != dataFolders_.end())
        return known->second;
    return dataFolders_.emplace(programDir, Host::DataFoldersOf(programDir)).first->second;
}
