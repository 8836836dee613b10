#pragma once
// A host for tests: answers queued in advance, every box and beep recorded.
#include "platform/host.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class ScriptedHost : public Host {
public:
    struct Box {
        MsgKind Kind;
        MsgButtons Buttons;
        std::string Text;
    };

    MsgResult MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text) override;
    void Beep() override { ++Beeps; }
    void ShowNotice(const std::string& text) override { Notices.push_back(text); }
    std::optional<std::string> OpenFileDialog(const OpenDialogRequest& request) override;
    bool OpenDocument(const std::string& path) override;
    TDateTime Today() override { return TodayValue; }
    TMilliseconds Now() override { return Clock; }
    std::string ProgramFile() override { return ProgramFilePath; }
    std::string DataHome() override { return DataHomePath; }
    void ProcessEvents() override
    {
        if (OnProcessEvents)
            OnProcessEvents();
    }
    // Shows the window, runs WhileModalOpen as the user's doing, and closes the window if
    // the script left it open.
    void ShowModal(TCustomForm& form) override;

    // Answers for the next boxes, in order; a box without a queued answer gets its
    // default button (DefaultButton).
    std::deque<MsgResult> Answers;
    std::deque<std::optional<std::string>> DialogAnswers;
    bool OpenDocumentSucceeds = true;
    TDateTime TodayValue = EncodeDate(2008, 5, 14);
    TMilliseconds Clock = 0;  // moved on by the test
    std::string ProgramFilePath = "/opt/zorvenka/zorvenka";
    std::string DataHomePath = "/nonexistent/zorvenka-test-data/";
    std::function<void()> OnProcessEvents;
    // Runs while a box is "open", as the window's timer would in a nested loop.
    std::function<void()> WhileBoxOpen;
    std::function<void(TCustomForm&)> WhileModalOpen;

    std::vector<Box> Boxes;
    std::vector<OpenDialogRequest> Dialogs;
    std::vector<std::string> OpenedDocuments;
    std::vector<std::string> ModalForms;  // names of the windows shown modally
    int Beeps = 0;
    std::vector<std::string> Notices;
};
