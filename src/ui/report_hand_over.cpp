#include "ui/report_hand_over.h"

#include "report/report_lines.h"
#include "shell/help_command.h"
#include "ui/readable_copy.h"

std::string CopyNotWrittenMessage(const std::string& path)
{
    return "Не могу записать копию отчета:\r\n" + path + "\r\n";
}

void HandReportToDesktop(Host& host, const std::vector<std::string>& lines)
{
    const std::string copy = ReadableCopyPath();
    if (!WriteReadableCopy(JoinLines(lines, "\n"), copy)) {
        host.Beep();
        host.MessageBox(MsgKind::Error, MsgButtons::Ok, CopyNotWrittenMessage(copy));
        return;
    }
    if (!host.OpenDocument(copy))
        ShowNoAssociatedProgram(host, copy);
}
