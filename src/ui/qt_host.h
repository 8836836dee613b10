#pragma once
// The host of the real window: Qt's message boxes, file dialog, beep and desktop services.
#include "platform/host.h"

#include <QString>
#include <functional>
#include <unordered_map>

class ReportViewer;

class QtHost : public Host {
public:
    MsgResult MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text) override;
    void Beep() override;
    void ShowNotice(const std::string& text) override;
    std::optional<std::string> OpenFileDialog(const OpenDialogRequest& request) override;
    bool OpenDocument(const std::string& path) override;
    bool ViewReport(const std::string& path) override;
    bool ViewExamples(const std::string& document) override;
    TDateTime Today() override { return SystemToday(); }
    std::string ProgramFile() override { return RunningProgramFile(); }
    void ProcessEvents() override;
    void ShowModal(TCustomForm& form) override;

    // The window that shows this model when it is shown modally.
    void RegisterModalWindow(const TCustomForm& form, std::function<void()> showModal);
    // The program's own report and examples windows; without them the desktop opens files.
    void SetReportViewer(ReportViewer* viewer) { viewer_ = viewer; }

private:
    ReportViewer* viewer_ = nullptr;
    std::unordered_map<const TCustomForm*, std::function<void()>> modalWindows_;
};

// "description|*.ext|…" as a Qt file-dialog filter "description (*.ext);;…".
QString QtFileFilter(const std::string& filter);
