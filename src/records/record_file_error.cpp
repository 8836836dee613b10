#include "records/record_file_error.h"

#include "platform/file_error_cause.h"

void ShowFileError(TForm1& form, const std::string& operation, const std::string& path,
                   const std::string& stepCode, int error)
{
    // The system's own number is kept in the box; a cause it tells plainly is added to it.
    const std::string cause = FileErrorCause(error, path);
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         operation + " по адресу: " + path + "\r\n" +
                             "                Произошла системная ошибка №" + stepCode + " !" +
                             "\r\n" + (cause.empty() ? "" : cause + "\r\n") +
                             "\r\nЕсли ошибка будет повторяться, то следует перегрузить систему." +
                             "\r\nПопробуйте так же запустить программу от имени администратора." +
                             "\r\n");
}
