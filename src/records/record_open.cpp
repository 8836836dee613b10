#include "records/record_changes.h"
#include "records/record_commands.h"
#include "records/record_events.h"
#include "records/record_load.h"

#include <filesystem>

void SpeedButton1Click(TForm1& form)
{
    TOpenDialog& dialog = form.OpenDialog1;
    dialog.Title = "Выберите заемщика";
    const DataFolders& folders = form.Calc.Folders;
    PrepareDataFolder(folders, folders.Records);
    dialog.InitialDir = folders.Records.substr(0, folders.Records.size() - 1);
    dialog.FileName = folders.Records + "*.kvt";
    dialog.Filter = "All(*.kvt)|*.kvt";
    if (dialog.Execute(form.host))
        OpenRecordFile(form, dialog.FileName);
}

void OpenRecordFile(TForm1& form, const std::string& path)
{
    const std::filesystem::path chosen(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chosen, ec)) {
        form.host.Beep();
        form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                             "Не могу открыть:\r\n" + path + "\r\n");
        return;
    }
    // Messages name the bare file; the file itself is read by its full path.
    if (LoadRecordFile(form, {path, chosen.filename().string()})) {
        OpenRecordEvents(form, path);
        KeepRecordState(form, path);
    }
}

void BindRecordCommands(TForm1& form)
{
    form.SpeedButton4.OnClick = [&form] { SpeedButton4Click(form); };
    form.SpeedButton1.OnClick = [&form] { SpeedButton1Click(form); };
    form.SpeedButton8.OnClick = [&form] { SpeedButton8Click(form); };
}
