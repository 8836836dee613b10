#pragma once
// A main window whose program file sits in a fresh program folder (with its record
// folder), talking to a scripted host: the fixture of the record tests.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "support/temp_folder.h"

#include <memory>
#include <string>

struct ProgramFolderForm {
    TempProgramDir dir;
    ScriptedHost host;
    std::unique_ptr<TForm1> form;

    ProgramFolderForm();
    // The text of the last message box shown, empty when none was.
    std::string LastBox() const;
};
