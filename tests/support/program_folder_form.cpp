#include "support/program_folder_form.h"

ProgramFolderForm::ProgramFolderForm()
{
    host.ProgramFilePath = dir.ProgramFile();
    form = CreateMainForm(host);
}

std::string ProgramFolderForm::LastBox() const
{
    return host.Boxes.empty() ? "" : host.Boxes.back().Text;
}
