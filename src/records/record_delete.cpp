#include "form/named_fields.h"
#include "records/record_changes.h"
#include "records/record_commands.h"
#include "records/record_events.h"
#include "records/record_file_error.h"
#include "records/record_format.h"

#include <cerrno>
#include <filesystem>
#include <unistd.h>

void SpeedButton8Click(TForm1& form)
{
    CalcState& calc = form.Calc;
    const std::string borrower = BorrowerField(form).Text();
    const std::string path = RecordPath(form);
    calc.EventsEnabled = 0;
    calc.IoStep = std::string(1, '0');  // assigned this way to spare g++ 12 a false -Wrestrict
    if (IsUnsafeRecordName(borrower)) {
        ShowFileError(form, DeletingOperation, path, calc.IoStep);
        calc.EventsEnabled = 1;
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        form.host.Beep();
        form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                             "У Вас нет записи ~" + borrower + "~ !" + "\r\n");
        calc.EventsEnabled = 1;
        return;
    }
    if (form.host.MessageBox(MsgKind::Warning, MsgButtons::YesNoDefaultNo,
                             "Удалить запись ~" + borrower + "~ ?" + "\r\n" + "\r\n") !=
        MsgResult::Yes) {
        calc.EventsEnabled = 1;
        return;
    }
    if (::unlink(path.c_str()) != 0) {
        ShowFileError(form, DeletingOperation, path, calc.IoStep, errno);
    } else {
        DeleteRecordEvents(form, path);
        form.host.MessageBox(MsgKind::Information, MsgButtons::Ok,
                             "Запись ~" + borrower + "~ удалена !");
        // The user chose to part with this record: leaving it is no loss to warn about.
        KeepRecordState(form);
    }
    calc.EventsEnabled = 1;
}
