#pragma once
// What the operating system gives the program: modal boxes, the open dialog, the beep,
// opening a document, today's date, the program file. The window uses the Qt host, tests
// a scripted one, the report tool a console one.
#include "platform/data_folders.h"
#include "platform/date_value.h"
#include "platform/milliseconds.h"

#include <optional>
#include <string>

enum class MsgKind { Error, Warning, Information, Confirmation };
// YesNoDefaultNo: Yes and No in that order, No the default (a question whose Yes destroys);
// YesNoCancel: closing the box answers Cancel.
enum class MsgButtons { Ok, OkCancel, YesNo, NoOk, YesNoDefaultNo, YesNoCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// The default button of a set: what a box answers when nobody is there to choose.
MsgResult DefaultButton(MsgButtons buttons);

class TCustomForm;

struct OpenDialogRequest {
    std::string Title;
    std::string InitialDir;
    std::string Filter;  // "description|*.ext"
};

class Host {
public:
    virtual ~Host() = default;
    // Modal: returns the button pressed (closing the box counts as Cancel, or No for Yes+No).
    virtual MsgResult MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text) = 0;
    virtual void Beep() = 0;
    // A line told beside the window without taking the focus or waiting for an answer;
    // hosts without a window keep it to themselves.
    virtual void ShowNotice(const std::string& /*text*/) {}
    // The chosen file's full path, or nullopt when cancelled.
    virtual std::optional<std::string> OpenFileDialog(const OpenDialogRequest& request) = 0;
    // Opens a document with the desktop's associated program without waiting; false on failure.
    virtual bool OpenDocument(const std::string& path) = 0;
    // Shows the report file in the program's own window; false when it cannot be read
    // back. A host without that window hands the file to the desktop.
    virtual bool ViewReport(const std::string& path) { return OpenDocument(path); }
    // Shows the payment examples; `document` is their document for word processors,
    // which a host without an examples window hands to the desktop.
    virtual bool ViewExamples(const std::string& document) { return OpenDocument(document); }
    virtual TDateTime Today() = 0;
    // A steady clock for waits measured against the user's typing.
    virtual TMilliseconds Now();
    // Full path of the running program file.
    virtual std::string ProgramFile() = 0;
    // The user's data folder ($XDG_DATA_HOME or ~/.local/share), with a trailing slash.
    virtual std::string DataHome();
    // Where a program in `programDir` keeps its files (ChooseDataFolders), found by asking
    // the file system each time.
    virtual DataFolders DataFoldersOf(const std::string& programDir);
    // Runs the pending events of a nested modal loop (the window's timers among them);
    // hosts without a loop do nothing.
    virtual void ProcessEvents() {}
    // Shows a window modally and returns once it is closed (its Visible cleared); hosts
    // without windows return at once, as if the user had closed it unanswered.
    virtual void ShowModal(TCustomForm&) {}

    // Whether one of this host's boxes or dialogs is open: the window's tick waits till it
    // closes, so that a box of its own never stacks over another.
    bool BoxOpen() const { return openBoxes_ > 0; }

protected:
    // Held by a host's box or dialog while it is open.
    class OpenBox {
    public:
        explicit OpenBox(Host& host) : host_(host) { ++host_.openBoxes_; }
        ~OpenBox() { --host_.openBoxes_; }
        OpenBox(const OpenBox&) = delete;
        OpenBox& operator=(const OpenBox&) = delete;

    private:
        Host& host_;
    };

private:
    int openBoxes_ = 0;
};

// The running program file, from the system.
std::string RunningProgramFile();
// Today's date from the system clock, local time.
TDateTime SystemToday();
