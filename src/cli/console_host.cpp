#include "cli/console_host.h"

#include <algorithm>

MsgResult ConsoleHost::MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text)
{
    if (kind == MsgKind::Error)
        ++ErrorBoxes;
    std::string shown = text;
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    messages_ << shown;
    if (shown.empty() || shown.back() != '\n')
        messages_ << '\n';
    return FirstButton(buttons);
}
