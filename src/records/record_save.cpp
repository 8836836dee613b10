#include "core/deal_checks.h"
#include "core/record_name_limit.h"
#include "events/events_file.h"
#include "form/named_fields.h"
#include "records/record_changes.h"
#include "records/record_commands.h"
#include "records/record_events.h"
#include "records/record_file_error.h"
#include "records/record_format.h"
#include "records/record_writer.h"

#include <filesystem>

void SpeedButton4Click(TForm1& form) { SaveRecord(form, OverwriteQuestion::Asked); }

void SaveRecord(TForm1& form, OverwriteQuestion overwrite)
{
    CalcState& calc = form.Calc;
    const std::string borrower = BorrowerField(form).Text();
    const std::string path = RecordPath(form);
    calc.EventsEnabled = 0;
    if (IsUnsafeRecordName(borrower)) {
        calc.IoStep = "1";
        ShowFileError(form, WritingOperation, path, calc.IoStep);
        calc.EventsEnabled = 1;
        return;
    }
    if (!CheckRecordNameLength(form)) {
        calc.EventsEnabled = 1;
        return;
    }
    std::error_code ec;
    if (overwrite == OverwriteQuestion::Asked && std::filesystem::exists(path, ec)) {
        form.host.Beep();
        const MsgResult answer =
            form.host.MessageBox(MsgKind::Warning, MsgButtons::YesNo,
                                 "У Вас уже имеется запись ~" + borrower + "~ !" + "\r\n" +
                                     "Записать поверх ?" + "\r\n");
        if (answer != MsgResult::Yes) {
            calc.EventsEnabled = 1;
            return;
        }
    }
    if (!CheckDealWithMessages(form))
        return;
    PrepareDataFolder(calc.Folders, calc.Folders.Records);
    // The events go first: a record that fails after them gets its former events back.
    const FormerEventsFile formerEvents(EventsPathOf(path));
    if (!SaveRecordEvents(form, path)) {
        calc.EventsEnabled = 1;
        return;
    }
    int error = 0;
    calc.IoStep = WriteRecordFile(path, BuildRecord(form), &error);
    if (!calc.IoStep.empty()) {
        formerEvents.Restore();
        ShowFileError(form, WritingOperation, path, calc.IoStep, error);
        calc.EventsEnabled = 1;
        return;
    }
    calc.IoStep = "33";
    form.host.MessageBox(MsgKind::Information, MsgButtons::Ok,
                         "Запись ~" + borrower + "~ сохранена !");
    calc.ClearChangeFlags();
    KeepRecordState(form, path);
    calc.EventsEnabled = 1;
}
