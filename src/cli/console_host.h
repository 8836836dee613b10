#pragma once
#include "platform/host.h"

#include <map>
#include <ostream>

// A host without a window: every box is written to the error stream as its text and
// answered with its first button; nothing is opened.
class ConsoleHost : public Host {
public:
    ConsoleHost(std::ostream& messages, TDateTime today) : messages_(messages), today_(today) {}

    MsgResult MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text) override;
    void Beep() override {}
    std::optional<std::string> OpenFileDialog(const OpenDialogRequest&) override
    {
        return std::nullopt;
    }
    bool OpenDocument(const std::string&) override { return true; }
    TDateTime Today() override { return today_; }
    std::string ProgramFile() override { return programFile_; }
    void SetProgramFile(std::string path) { programFile_ = std::move(path); }
    // The tool makes a form for every record, and records share folders: each folder's
    // answer is asked of the file system once a run.
    DataFolders DataFoldersOf(const std::string& programDir) override;

    int ErrorBoxes = 0;

private:
    std::ostream& messages_;
    TDateTime today_;
    std::string programFile_;
    std::map<std::string, DataFolders> dataFolders_;
};
